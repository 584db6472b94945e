// The primary labels of a production run and its closing, in one transaction before they print.
#include "weighing/empaque/etiqueta_primaria.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grabacion/grabacion_documento.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/reports/seleccion_reporte.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/scripts.h"
#include "weighing/empaque/estacion_empaque.h"

#include <cmath>
#include <QDate>

namespace Empaque {

namespace {

const QString SaltoLinea = QStringLiteral("\r\n");
const QString TituloAviso = QStringLiteral("Aviso");

// A whole number of a field: its number when it is one (within `maximo`), none otherwise.
std::optional<qint64> enteroDeCampo(const QString &texto, double minimo, double maximo)
{
    const std::optional<double> n = Regional::leerNumero(texto.trimmed());
    if (!n || std::floor(*n) != *n || *n < minimo || *n > maximo)
        return std::nullopt;
    return qint64(*n);
}

QString completaCorte(const QString &t, int ancho)
{
    return t.left(ancho).leftJustified(ancho, u' ');
}

// A date of the screen ("dd/mm/yyyy") as "YYYY-MM-DD"; the text as it is when it holds no date.
QString fechaIso(const QString &texto)
{
    const std::optional<QDateTime> f = Regional::leerFecha(texto.trimmed());
    return f ? f->date().toString(QStringLiteral("yyyy-MM-dd")) : texto;
}

QString textoDeFila(const std::shared_ptr<ADODB::Recordset> &rs, int campo = 0)
{
    return rs && !rs->Eof() ? rs->Fields(campo).Value().textoNoNulo() : QString();
}

// The list of label codes with `codigo` in it once.
QString conCodigo(const QString &lista, const QString &codigo)
{
    const QString actual = lista.trimmed();
    if (actual.isEmpty())
        return codigo;
    for (const QString &c : actual.split(u','))
        if (c.trimmed().compare(codigo, Qt::CaseInsensitive) == 0)
            return actual;
    return actual + QStringLiteral(" , ") + codigo;
}

// The work rows of the troop and run that this instance, no instance or an ended one wrote.
void borraFilasPrimarias(ADODB::Connection &cn, qint64 tropa, const QString &run)
{
    const QList<Valor> clave{Valor(tropa), Valor(run), Valor(TipoEmpaquePrimaria)};
    const QString donde = QStringLiteral("WHERE IDTROPA = ? AND CLASIF4 = ? AND TIPO = ?");
    cn.Execute(QStringLiteral("DELETE FROM V_MV_TROPA_AUX ") + donde +
                   QStringLiteral(" AND (INSTANCIA = ? OR INSTANCIA IS NULL)"),
               clave + QList<Valor>{Valor(PrintWork::InstanciaPrograma())});
    QStringList terminadas;
    for (auto rs = cn.Execute(QStringLiteral("SELECT DISTINCT INSTANCIA FROM V_MV_TROPA_AUX ") + donde +
                                  QStringLiteral(" AND INSTANCIA IS NOT NULL"),
                              clave);
         rs && !rs->Eof(); rs->MoveNext()) {
        const QString instancia = rs->Fields(0).Value().textoNoNulo();
        if (PrintWork::InstanciaTerminada(instancia))
            terminadas << instancia;
    }
    for (const QString &instancia : terminadas)
        cn.Execute(QStringLiteral("DELETE FROM V_MV_TROPA_AUX ") + donde +
                       QStringLiteral(" AND INSTANCIA = ?"),
                   clave + QList<Valor>{Valor(instancia)});
}

// The short text of the ordinary label: the article's, its part after "/" for a vacuum-packed one,
// the supplier's code for a frozen one.
QString textoAbreviado(const QString &articulo, bool alVacio, bool congelado)
{
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral(
            "SELECT DESCRIPABREV, CODIGOARTPROVEEDOR FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) = ?"),
        {Valor(articulo)});
    QString texto = textoDeFila(rs, 0).trimmed();
    const qsizetype barra = texto.indexOf(u'/');
    if (alVacio && barra >= 0)
        texto = texto.mid(barra + 1);
    if (congelado)
        texto = textoDeFila(rs, 1).trimmed();
    return texto.trimmed();
}

} // namespace

QString DescripcionCorte(const QString &corte)
{
    return corte.left(100).trimmed();
}

QString CodigoCorteDe(const QString &corte)
{
    return corte.right(9).trimmed();
}

QString ArticuloCorte(const QString &corte)
{
    return corte.right(10).trimmed();
}

QString CodigoTrasMarca(const QString &corte)
{
    const qsizetype marca = corte.indexOf(MarcaCorte);
    return marca < 0 ? QString() : corte.mid(marca + 1).trimmed();
}

bool CmdPrimario(Romaneo::ControlReporte &control, PedidoPrimario &p)
{
    if (p.corte.left(90).trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("DEBE ELEGIR EL TIPO DE ETIQUETA"));
        return false;
    }
    const std::optional<double> total = Regional::leerNumero(p.total.trimmed());
    if (!total || *total < 0 || *total > 32767) {
        Dialogos::MsgBox(QStringLiteral("La cantidad de etiquetas no es valida!"), vbExclamation,
                         TituloAviso);
        return false;
    }
    const std::optional<qint64> run = enteroDeCampo(p.run, 0, 2147483647.0);
    if (!run) {
        Dialogos::MsgBox(QStringLiteral("El numero de produccion no es valido!"), vbExclamation, TituloAviso);
        return false;
    }
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // The run is open while its header row is missing or has no end.
    const auto cabecera = cn.Execute(
        QStringLiteral("SELECT FECHA_FINALIZACION FROM V_MV_TROPA_EMPAQUE_CAB WHERE IDPREPARACION = ?"),
        {Valor(*run)});
    const bool existe = cabecera && !cabecera->Eof();
    const bool abierta = !existe || cabecera->Fields(0).Value().esNull();

    const QString cantidad = Regional::textoDouble(*total);
    QString pregunta = QStringLiteral(" Se imprimiran las etiquetas para ") + cantidad +
                       QStringLiteral(" piezas/animales ") + SaltoLinea + p.corte.left(90) + SaltoLinea;
    if (abierta)
        pregunta +=
            QStringLiteral("Recuerde que al imprimir las etiquetas se cierra la produccion") + SaltoLinea;
    pregunta += QStringLiteral("-CONFIRMA ? ");
    if (Dialogos::MsgBox(pregunta, vbYesNo + vbQuestion, QStringLiteral("ATENCION")) != vbYes)
        return false;

    // A type typed in place of one chosen from the list.
    if (p.corte.size() < 100) {
        const auto rs = cn.Execute(
            QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(DESCRIPCION)) = ?"),
            {Valor(p.corte.trimmed())});
        if (rs && !rs->Eof())
            p.corte = completaCorte(p.corte, 100).trimmed() + u' ' + MarcaCorte + u' ' + textoDeFila(rs);
        else
            p.corte = completaCorte(p.corte, 100) + u' ' + MarcaCorte + QString(24, u' ') + u'*';
    }
    const QString corte = CodigoCorteDe(p.corte);
    const bool seisCortes = corte.compare(QStringLiteral("6C"), Qt::CaseInsensitive) == 0;
    const bool tresCortes = corte.compare(QStringLiteral("3C"), Qt::CaseInsensitive) == 0;
    const bool ordinaria = !seisCortes && !tresCortes;
    const std::optional<qint64> tropa = enteroDeCampo(p.tropa, -2147483648.0, 2147483647.0);
    if (ordinaria && !tropa) {
        Dialogos::MsgBox(QStringLiteral("El numero de tropa no es valido!"), vbExclamation, TituloAviso);
        return false;
    }
    const int etiquetas = int(std::nearbyint(*total));
    const QString numeroRun = QString::number(*run);
    const QString descripcion = DescripcionCorte(p.corte);

    Documento::GrabacionDocumento g(gDB_Dll());
    g.armar = [&] {
        if (!existe)
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_TROPA_EMPAQUE_CAB (IDPREPARACION, FECHA_INICIO, USUARIO, "
                               "CONTROLADOPOR, OBSERVACIONES, DEPOSITO) VALUES (?, ?, ?, 'EMPAQUE', ?, '')"),
                {Valor(*run), Valor(ModGlobal::FechaServidor()), Valor(ModGlobal::gUsuarioLogeado),
                 Valor(ToziJix2::NombreMaquina())});
        if (abierta)
            cn.Execute(
                QStringLiteral("UPDATE V_MV_TROPA_EMPAQUE_CAB SET CONTROLADOPOR = ?, FECHA_FINALIZACION = ? "
                               "WHERE IDPREPARACION = ? AND FECHA_FINALIZACION IS NULL"),
                {Valor(corte), Valor(ModGlobal::FechaServidor()), Valor(*run)});
        if (!p.ovino) {
            const QString lista =
                textoDeFila(cn.Execute(QStringLiteral("SELECT ETIQUETAS FROM V_MV_TROPA_CUARTEODESP "
                                                      "WHERE IDCOMPROBANTE = ? AND TC = 'EMP' ORDER BY ID"),
                                       {Valor(numeroRun)}));
            cn.Execute(QStringLiteral(
                           "UPDATE V_MV_TROPA_CUARTEODESP SET CONGELADO = ?, ALVACIO = ?, FECHAEMPAQUE = ?, "
                           "ETIQUETAS = ? WHERE IDCOMPROBANTE = ? AND TC = 'EMP'"),
                       {Valor(p.congelado ? 1 : 0), Valor(p.alVacio ? 1 : 0), Valor(QDate::currentDate()),
                        Valor(conCodigo(lista, CodigoTrasMarca(p.corte))), Valor(numeroRun)});
        }
        if (ordinaria) {
            borraFilasPrimarias(cn, *tropa, numeroRun);
            const PrintWork::Columnas fila{
                {QStringLiteral("IDTROPA"), Valor(*tropa)},
                {QStringLiteral("USUARIO"),
                 Valor(ToziJix2::NombreMaquina() + u'|' + ModGlobal::gUsuarioLogeado)},
                {QStringLiteral("CLASIF4"), Valor(numeroRun)},
                {QStringLiteral("CLASIF"), Valor(fechaIso(p.fecha))},
                {QStringLiteral("COL2"), Valor(p.alVacio ? 1 : 0)},
                {QStringLiteral("COL3"), Valor(p.congelado ? 1 : 0)},
                {QStringLiteral("CLASIF2"), Valor(descripcion)},
                {QStringLiteral("CLASIF3"),
                 Valor(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))},
                {QStringLiteral("PAGINA"), Valor(etiquetas)},
                {QStringLiteral("TIPO"), Valor(TipoEmpaquePrimaria)}};
            for (int i = 0; i < etiquetas; ++i)
                PrintWork::InsertaFilaEn(cn, QStringLiteral("V_MV_TROPA_AUX"), fila);
        }
        return true;
    };
    g.alFallar = [](const Documento::FallaGrabacion &f) { Dialogos::MsgBox(f.descripcion); };
    if (!g.ejecutar())
        return false;

    // The labels, after the commit.
    const QString seleccion = p.ovino ? QStringLiteral("{V_MV_TROPA_STOCK.nroremito}='") + numeroRun +
                                            QStringLiteral("' AND {V_MV_TROPA_STOCK.TC}='EMP'")
                                      : QStringLiteral("{V_MV_TROPA_STOCK.clasif4}='") + numeroRun +
                                            QStringLiteral("' AND {V_MV_TROPA_STOCK.IDTROPA}=") +
                                            (tropa ? QString::number(*tropa) : QStringLiteral("0")) + u' ';
    QString nombreRep, titular;
    QStringList archivos;
    if (seisCortes) {
        p.copias = QStringLiteral("6");
        archivos << QStringLiteral("V_MV_ETIQUETA_EMPAQUEPRI_") + corte + QStringLiteral(".RPT");
    } else if (tresCortes) {
        p.copias = QStringLiteral("1");
        for (const char *c : {"COC", "COD", "COT"})
            archivos << QStringLiteral("V_MV_ETIQUETA_EMPAQUEPRI_%1.RPT").arg(QLatin1String(c));
    } else {
        p.copias = cantidad;
        nombreRep = QStringLiteral("NOMBREREP='") + Reportes::ValorFormula(descripcion) + u'\'';
        titular = QStringLiteral("TITULARCUIT='") +
                  Reportes::ValorFormula(textoAbreviado(ArticuloCorte(p.corte), p.alVacio, p.congelado)) +
                  u'\'';
        archivos << QStringLiteral("V_MV_ETIQUETA_EMPAQUEPRI.RPT");
    }
    control.opcionesEtiqueta(p.pantalla);
    const QString carpeta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes());
    for (const QString &archivo : std::as_const(archivos))
        Romaneo::Reporte(control, carpeta + archivo, {QString()}, seleccion, {},
                         {nombreRep, titular, QString(), QString(), QString()}, {});
    return true;
}

} // namespace Empaque
