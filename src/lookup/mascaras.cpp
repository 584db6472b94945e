/*
 * Reads and appends fixed-width records that give a table its lookup columns and condition, and
 * rewrites a text file of column widths. Lookups share one sequential scan that takes a predicate
 * and opens the file afresh for each call, so a record just appended is seen by the next search.
 * ArmaCamposConsultaArticulos turns a found record into an SQL column list and puts it through
 * RechazoDeMascara before the caller gets it. A record file that exists but cannot be opened
 * raises ErrorVB.
 */
#include "lookup/mascaras.h"

#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/sql/sqldialecto.h"
#include "util/ajustes.h"
#include "util/errores.h"

#include <filesystem>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <system_error>

namespace ModGlobal {

namespace {

const QString ArchivoMascarasPrograma = QStringLiteral("CONSULTAS.QZV");
const QString ArchivoAnchos = QStringLiteral("CONSULTASLEN.QZV");
const QString ArchivoAnchosAux = QStringLiteral("CONSULTASLEN.AUX");

constexpr long ErrorAccesoArchivo = 75; // path or file access error

[[noreturn]] void errorArchivo(const QFile &f)
{
    throw ErrorVB(ErrorAccesoArchivo, f.errorString(), QStringLiteral("Mascaras"));
}

// Converts to ANSI before cutting, so the width is counted in bytes as the record needs. "AB" at
// width 100 becomes two bytes and 98 blanks; longer text loses its end.
QByteArray campoFijo(const QString &texto, int ancho)
{
    QByteArray b = Ini::aAnsi(texto).left(ancho);
    b.append(QByteArray(ancho - b.size(), ' '));
    return b;
}

QString leerCampo(const QByteArray &registro, int desde, int ancho)
{
    QByteArray b = registro.mid(desde, ancho);
    const qsizetype nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    return Ini::desdeAnsi(b).trimmed();
}

// The offsets run 0, 100, 200 and 700, and the closing CR LF from byte 1,200 on is not read. r
// must be a whole record, which buscar ensures.
MascaraConsulta leerRegistro(const QByteArray &r)
{
    int p = 0;
    MascaraConsulta m;
    m.Alias = leerCampo(r, p, LargoAliasMascara);
    m.Tabla = leerCampo(r, p += LargoAliasMascara, LargoTablaMascara);
    m.Campos = leerCampo(r, p += LargoTablaMascara, LargoCamposMascara);
    m.Condicion = leerCampo(r, p += LargoCamposMascara, LargoCondicionMascara);
    return m;
}

bool mismaTabla(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The first record that the predicate accepts.
template <typename Acepta> std::optional<MascaraConsulta> buscar(const QString &ruta, Acepta acepta)
{
    QFile f(Ini::rutaLocal(ruta));
    // A missing file counts as one without records; only a file that is there and will not open
    // raises.
    if (!f.exists())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        errorArchivo(f);
    for (;;) {
        const QByteArray r = f.read(LargoRegistroMascara);
        // A short read ends the scan, so a cut record at the end is never parsed. A file of 2,500
        // bytes offers two records and its last 96 bytes are ignored.
        if (r.size() < LargoRegistroMascara)
            return std::nullopt;
        MascaraConsulta m = leerRegistro(r);
        if (acepta(m))
            return m;
    }
}

QString rutaPrograma(const QString &nombre)
{
    return Ini::rutaLocal(nombre);
}

struct LineaAnchos {
    QString clave;
    QString anchos;
};

// A line of the width file: two fields in double quotes separated by a comma.
std::optional<LineaAnchos> leerLineaAnchos(const QString &linea)
{
    const qsizetype coma = linea.indexOf(QLatin1Char(','));
    if (coma < 0)
        return std::nullopt;
    const auto sinComillas = [](QString s) {
        s = s.trimmed();
        if (s.startsWith(QLatin1Char('"')))
            s.remove(0, 1);
        if (s.endsWith(QLatin1Char('"')))
            s.chop(1);
        return s;
    };
    return LineaAnchos{sinComillas(linea.left(coma)), sinComillas(linea.mid(coma + 1))};
}

QList<LineaAnchos> leerAnchos()
{
    QList<LineaAnchos> lineas;
    QFile f(rutaPrograma(ArchivoAnchos));
    if (!f.open(QIODevice::ReadOnly))
        return lineas;
    for (const QByteArray &b : f.readAll().split('\n')) {
        if (auto l = leerLineaAnchos(Ini::desdeAnsi(b).remove(QLatin1Char('\r'))))
            lineas << *l;
    }
    return lineas;
}

} // namespace

// Columns are tested before the condition, so when both would be refused the message names the
// column. Callers take an empty result as acceptance.
QString RechazoDeMascara(const MascaraConsulta &mascara, const QString &columnas)
{
    using SqlDialecto::Fragmento;
    const auto mensaje = [&mascara](const char *que, const QString &pieza) {
        // This form of arg() fills its markers in a single pass, so a "%1" inside the mask's own
        // text stays as it is.
        return MensajeMascaraNoValida +
               QStringLiteral("\r\nMáscara \"%1\" (%2), %3 no admitida: %4")
                   .arg(mascara.Alias, mascara.Tabla.trimmed(), QString::fromUtf8(que), pieza);
    };
    if (!columnas.trimmed().isEmpty()) {
        if (const auto pieza = SqlDialecto::piezaRechazada(columnas, Fragmento::Columnas))
            return mensaje("columna", *pieza);
    }
    if (!mascara.Condicion.trimmed().isEmpty()) {
        if (const auto pieza = SqlDialecto::piezaRechazada(mascara.Condicion, Fragmento::Condicion))
            return mensaje("condición", *pieza);
    }
    return {};
}

MascaraNoValida::MascaraNoValida(const QString &mensaje)
    : ErrorVB(ErroresVB::InvalidProcedureCall, mensaje, QStringLiteral("ArmaCamposConsultaArticulos"))
{
}

bool ExisteArchivoMascaras(const QString &ruta)
{
    return QFileInfo(Ini::rutaLocal(ruta)).isFile();
}

std::optional<MascaraConsulta> BuscaMascaraConsulta(const QString &ruta, const QString &tabla)
{
    return buscar(ruta, [&tabla](const MascaraConsulta &m) { return mismaTabla(m.Tabla, tabla); });
}

void AgregaMascaraConsulta(const QString &ruta, const MascaraConsulta &mascara)
{
    QFile f(Ini::rutaLocal(ruta));
    // ReadWrite creates a missing file and keeps the content of an existing one; WriteOnly alone
    // would empty it.
    if (!f.open(QIODevice::ReadWrite))
        errorArchivo(f);
    QByteArray r = campoFijo(mascara.Alias.trimmed(), LargoAliasMascara) +
                   campoFijo(mascara.Tabla, LargoTablaMascara) +
                   campoFijo(mascara.Campos.trimmed(), LargoCamposMascara) +
                   campoFijo(mascara.Condicion.trimmed(), LargoCondicionMascara) + QByteArray("\r\n");
    // The division rounds down to a record boundary: at 2,500 bytes it gives 2, so the write
    // starts at 2,404 and covers the partial tail. No search for an existing record of the table
    // is made, and a duplicate stays hidden behind the first.
    if (!f.seek((f.size() / LargoRegistroMascara) * LargoRegistroMascara) || f.write(r) != r.size())
        errorArchivo(f);
}

const QList<MascaraConsulta> &MascarasConsultaDefault()
{
    static const QList<MascaraConsulta> mascaras = [] {
        QList<MascaraConsulta> l;
        const char *const tabla[][3] = {
            {"ARTICULOS", "V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|"},
            {"CLIENTES", "VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|CONTACTO|"},
            {"PROVEEDORES", "VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|"},
            {"CONTACTOS", "MA_CONTACTOS", "|Nombre_y_Apellido|Domicilio|Localidad|Telefono|"},
            {"VENDEDORES", "V_TA_VENDEDORES", "|NOMBRE|IDVENDEDOR|"},
            {"TECNICOS", "V_TA_TECNICOS", "|NOMBRE|IDTECNICO|"},
            {"MANTENIMIENTOS", "V_MA_MANTENIMIENTOS", "|DESCRIPCION|CODIGO|"},
            {"CUENTAS", "MA_CUENTAS", "|DESCRIPCION|CODIGO|"},
            {"TAREAS", "V_TA_Tareas", "|Descripcion|IdTarea|"},
            {"UnidadNegocio", "V_TA_UnidadNegocio", "|Descripcion|Codigo|"},
            {"DEPOSITO", "V_TA_DEPOSITO", "|Descripcion|IdDeposito|"},
        };
        for (const auto &m : tabla)
            l << MascaraConsulta{
                QString::fromLatin1(m[0]), QString::fromLatin1(m[1]), QString::fromLatin1(m[2]), {}};
        return l;
    }();
    return mascaras;
}

// Does not look at what the file holds, so a second call appends the same records again. An error
// part-way leaves the records written before it in the file.
void GrabaMascarasConsultaDefault(const QString &ruta)
{
    for (const MascaraConsulta &m : MascarasConsultaDefault())
        AgregaMascaraConsulta(ruta, m);
}

void AgregaMascarasTropa(QString &Tabla)
{
    struct Tropa {
        const char *tabla, *alias, *campos, *anchos;
    };
    // The bars pair each width with the column at the same position: seven of each for the first
    // view, nine for the second.
    static const Tropa tropas[] = {
        {"v_mv_tropa", "TROPA", "|FechaDte|Dte|IdTropa|Patente|Chofer|NroGuia|CuitVendedor|",
         "1529.188|1575.081|1139.384|1304.258|3058.377|2908.234|1933.724|"},
        {"V_MV_TROPA_STOCK", "TROPA_STOCK",
         "|idTropa|categoria|secuencia|lado|kg|comprador|fecha|idPlanilla|id|",
         "1354.115|1079.327|1004.539|659.4944|1603.976|1575.081|1679.898|419.8328|419.8328|"},
    };
    for (const Tropa &t : tropas) {
        if (Tabla.compare(QString::fromLatin1(t.tabla), Qt::CaseInsensitive) != 0)
            continue;
        try {
            // Mask first, widths second, in one try: when the append raises, the widths are not
            // written. Tabla is stored in the caller's spelling, which later searches match in any
            // letter case.
            AgregaMascaraConsulta(rutaPrograma(ArchivoMascarasPrograma),
                                  {QString::fromLatin1(t.alias), Tabla, QString::fromLatin1(t.campos), {}});
            QString anchos = QString::fromLatin1(t.anchos);
            GrabaAnchosConsulta(Tabla, anchos);
        } catch (const ErrorVB &e) {
            RegistraErrorEnLog(e, QStringLiteral("AgregaMascarasTropa"));
        }
        return;
    }
}

void GrabaAnchosConsulta(QString &Clave, QString &Anchos)
{
    // The new file is written beside the old one and renamed into place; a failing step is skipped.
    QList<LineaAnchos> lineas;
    for (const LineaAnchos &l : leerAnchos()) {
        if (l.clave.compare(Clave, Qt::CaseInsensitive) != 0)
            lineas << l;
    }
    lineas << LineaAnchos{Clave, Anchos};
    QString texto;
    for (const LineaAnchos &l : lineas)
        texto += QStringLiteral("\"%1\",\"%2\"\r\n").arg(l.clave, l.anchos);
    // The old file is replaced in one step, and only by a temporary file written whole: a failure
    // leaves it as it was, never missing or cut.
    const QString aux = rutaPrograma(ArchivoAnchosAux);
    const QByteArray bytes = Ini::aAnsi(texto);
    bool escrito = false;
    {
        // f lives only in this block, so it is closed before the rename; Windows can refuse to
        // rename an open file.
        QFile f(aux);
        escrito =
            f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
    }
    std::error_code error;
    if (escrito)
        std::filesystem::rename(std::filesystem::path(aux.toStdU16String()),
                                std::filesystem::path(rutaPrograma(ArchivoAnchos).toStdU16String()), error);
    if (!escrito || error)
        QFile::remove(aux);
}

std::optional<QString> LeeAnchosConsulta(const QString &Clave)
{
    // The first matching line wins. A line with empty widths is still a hit and gives an empty
    // string, not nullopt.
    for (const LineaAnchos &l : leerAnchos()) {
        if (l.clave.compare(Clave, Qt::CaseInsensitive) == 0)
            return l.anchos;
    }
    return std::nullopt;
}

void ArmaCamposConsultaArticulos(const QString &ruta, const QString &Tabla, QString &Campos,
                                 QString &PrimerCampo)
{
    // Campos is not cleared here: without a mask its content survives, and only a blank one
    // becomes "*". A caller that reads "*" as the sign of no mask must pass it empty.
    PrimerCampo.clear();
    const QString articulos = QStringLiteral("V_MA_ARTICULOS");
    const QString stock = QStringLiteral("STK_MA_ARTICULOS");
    const bool esStock = mismaTabla(Tabla, stock);
    std::optional<MascaraConsulta> mascara;
    if (ExisteArchivoMascaras(ruta)) {
        // For the stock table both its own record and the article one match, so the one nearer the
        // start of the file is used.
        mascara = buscar(ruta, [&](const MascaraConsulta &m) {
            return mismaTabla(m.Tabla, Tabla) || (esStock && mismaTabla(m.Tabla, articulos));
        });
    }
    if (mascara) {
        QString lista = mascara->Campos;
        if (esStock || mismaTabla(Tabla, articulos)) {
            // The closing bar goes first, or the replacement would end the list with a table name
            // and no column. "|DESCRIPCION|IDARTICULO|" becomes
            // ",V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO", and the leading comma is
            // taken off below.
            if (lista.endsWith(QLatin1Char('|')))
                lista.chop(1);
            lista.replace(QLatin1Char('|'),
                          QLatin1Char(',') + (esStock ? stock : articulos) + QLatin1Char('.'));
        } else {
            // Here both outer bars turn into commas: "|NOMBRE|IDVENDEDOR|" gives
            // ",NOMBRE,IDVENDEDOR,", cut below to "NOMBRE,IDVENDEDOR".
            lista.replace(QLatin1Char('|'), QLatin1Char(','));
        }
        lista = lista.trimmed();
        if (lista.startsWith(QLatin1Char(',')))
            lista.remove(0, 1);
        if (lista.endsWith(QLatin1Char(',')))
            lista.chop(1);
        // The finished list is tested, not the raw field, and before Campos is set, so on refusal
        // it keeps the caller's value. The condition is left out because this method does not use
        // it.
        const QString rechazo = RechazoDeMascara({mascara->Alias, mascara->Tabla, {}, {}}, lista);
        if (!rechazo.isEmpty())
            throw MascaraNoValida(rechazo);
        PrimerCampo = lista.section(QLatin1Char(','), 0, 0);
        Campos = lista;
        // The extra columns go only with a borrowed article mask; a stock mask of its own is taken
        // as complete.
        if (esStock && mismaTabla(mascara->Tabla, articulos)) {
            const bool conStock = Ajustes::leer(QStringLiteral("MostrarStockenConsultas"))
                                      .compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
            Campos += conStock ? QStringLiteral(",Deposito,Stock,PuntoPedido") : QStringLiteral(",Deposito");
        }
    }
    if (Campos.trimmed().isEmpty())
        Campos = QStringLiteral("*");
}

bool ExisteEnArreglo(const Valor &valor, const QList<Valor> &lista)
{
    // The try spans the whole loop, so an element that raises ErrorVB ends the search with false
    // and those after it are not compared.
    try {
        const QString buscado = valor.texto();
        for (const Valor &v : lista) {
            if (v.texto().compare(buscado, Qt::CaseInsensitive) == 0)
                return true;
        }
    } catch (const ErrorVB &) {
        // A value with no text equals none of the list.
    }
    return false;
}

} // namespace ModGlobal
