// The bonus chequebook choice: its statement, its rows, the choice and the sorting.
#include "sales/lineas/consulta_bonos.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/trampa.h"

#include <algorithm>
#include <QRegularExpression>

namespace {

KD_GLOBAL(Ventas::MostrarConsultaBonos, g_mostrarBonos, nullptr);
constexpr const char *GanchoMostrarBonos = "Ventas::mostrarConsultaBonos";
KD_GANCHO(GanchoMostrarBonos, [] { return g_mostrarBonos != nullptr; });

constexpr int ColChequera = 1;

} // namespace

namespace Ventas {

const ConsultaBonos::DefColumna ConsultaBonos::Columnas[7] = {
    {"FECHA", 13}, {"CHEQUERA", 15}, {"CUENTA", 15}, {"NOMBRE", 21},
    {"DESDE", 11}, {"HASTA", 11},    {"TOTAL", 10}};

const QStringList ConsultaBonos::EtiquetasImagenes = {
    QStringLiteral("PR"), QStringLiteral("Anulado"), QStringLiteral("Aprobado"), QStringLiteral("FC"),
    QStringLiteral("NC"), QStringLiteral("ND"),      QStringLiteral("OT"),       QStringLiteral("Generico"),
    QStringLiteral("T3"), QStringLiteral("OC"),      QStringLiteral("OCG"),      QStringLiteral("BONO")};

int ConsultaBonos::ObtieneIndiceImagen(const QString &Tag, const QStringList &etiquetas)
{
    const auto posicion = [&](const QString &t) {
        for (int i = 0; i < etiquetas.size(); ++i)
            if (etiquetas[i].trimmed().compare(t.trimmed(), Qt::CaseInsensitive) == 0)
                return i + 1;
        return 0;
    };
    const int i = posicion(Tag);
    return i ? i : posicion(QStringLiteral("Generico"));
}

QString RellenaBlancos(const QString &codigo, int ancho)
{
    if (codigo.size() >= ancho)
        return codigo;
    static const QRegularExpression digitos(QStringLiteral("^\\s*[0-9]+\\s*$"));
    return digitos.match(codigo).hasMatch() ? codigo.trimmed().rightJustified(ancho, u' ')
                                            : codigo.leftJustified(ancho, u' ');
}

ADODB::Sentencia ConsultaBonos::Sentencia() const
{
    ADODB::Sentencia sql{
        QStringLiteral(" SELECT FECHACARGA, CUENTA , DESCRIPCIONCUENTA, IDBONO,DESDE, HASTA, TOTAL, ANULADO "
                       "FROM V_MV_BONOS WHERE  IDTIPOBONO= ?"),
        {Valor(RellenaBlancos(IN_idTipoBONO, 4))}};
    if (IN_SoloChequerasPendientes)
        sql.texto += QStringLiteral(" and  TC is null and idcomprobante is null ");
    else if (IN_SoloChequerasFacturadas)
        sql.texto += QStringLiteral(" and not TC is null and not idcomprobante is null ");
    if (!IN_Cuenta.trimmed().isEmpty()) {
        sql.texto += QStringLiteral(" AND cuenta= ?");
        sql.valores << Valor(IN_Cuenta.trimmed());
    }
    sql.texto += QStringLiteral(" ORDER BY IDBONO DESC");
    return sql;
}

void ConsultaBonos::Form_Load()
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(std::nullopt, [&db](const ErrorVB &e, const std::optional<QString> &rutina) {
        return int(db.TratamientoErrores(e, std::nullopt, rutina));
    });
    ListView1.clear();
    Seleccionada = -1;
    if (IN_idTipoBONO.trimmed().isEmpty())
        IN_idTipoBONO = QStringLiteral("   1");
    if (IN_SoloChequerasPendientes)
        Caption = QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar");
    else if (IN_SoloChequerasFacturadas)
        Caption = QStringLiteral("Consulta de Chequeras de Bonos Facturados");
    else
        Caption = QStringLiteral("Consulta de Chequeras de Bonos Pendientes y Facturados");
    ADODB::Recordset rs;
    const ADODB::Sentencia consulta = Sentencia();
    QString sql = consulta.texto;
    t.paso([&] { db.AbrirRecordsetConParametros(sql, rs, consulta.valores); });
    t.paso([&] {
        for (; !rs.Eof(); rs.MoveNext()) {
            Fila f;
            const Valor anuladoV = rs.Fields(QStringLiteral("ANULADO")).Value();
            const bool anulado = !anuladoV.esNull() && anuladoV.CBool(); // a null counts as live
            f.imagen = ObtieneIndiceImagen(anulado ? QStringLiteral("Anulado") : QStringLiteral("BONO"));
            const char *campos[] = {"FechaCarga", "IdBono", "Cuenta", "DESCRIPCIONCuenta",
                                    "Desde",      "Hasta",  "Total"};
            for (int i = 0; i < 7; ++i)
                f.textos[i] = rs.Fields(QLatin1String(campos[i])).Value().textoNoNulo();
            ListView1 << f;
        }
    });
    t.paso([&] { db.CierraRecordset(rs); });
}

void ConsultaBonos::CmdAceptar_Click()
{
    // The ticked rows are the result even when no row is selected.
    QStringList marcadas;
    for (const Fila &f : std::as_const(ListView1))
        if (f.marcada)
            marcadas << f.textos[ColChequera];
    if (!marcadas.isEmpty())
        OUT_NroComprobante = marcadas.join(u',');
    else if (Seleccionada >= 0 && Seleccionada < ListView1.size())
        OUT_NroComprobante = ListView1.at(Seleccionada).textos[ColChequera];
    else
        OUT_NroComprobante.clear();
    Oculto = true;
}

void ConsultaBonos::CmdCancelar_Click()
{
    Oculto = true;
}

void ConsultaBonos::ListView1_ColumnClick(int Columna)
{
    if (Columna < 0 || Columna >= 7)
        return;
    // The list's sort order turns at every click, whatever the column: ascending to descending and
    // back; the rows compare as texts, without regard to case.
    Descendente = !Descendente;
    SortKey = Columna;
    const Fila *elegida =
        Seleccionada >= 0 && Seleccionada < ListView1.size() ? &ListView1[Seleccionada] : nullptr;
    const QString clave = elegida ? elegida->textos[ColChequera] : QString();
    std::stable_sort(ListView1.begin(), ListView1.end(), [&](const Fila &a, const Fila &b) {
        const int c = a.textos[Columna].compare(b.textos[Columna], Qt::CaseInsensitive);
        return Descendente ? c > 0 : c < 0;
    });
    if (elegida)
        for (int i = 0; i < ListView1.size(); ++i)
            if (ListView1[i].textos[ColChequera] == clave)
                Seleccionada = i;
}

MostrarConsultaBonos fijarMostrarConsultaBonos(MostrarConsultaBonos mostrar)
{
    return std::exchange(g_mostrarBonos, mostrar);
}

void MuestraConsultaBonos(ConsultaBonos &c)
{
    c.Oculto = false;
    if (!g_mostrarBonos) {
        EstadoGlobal::faltaGancho(GanchoMostrarBonos);
        return;
    }
    g_mostrarBonos(c);
}

} // namespace Ventas
