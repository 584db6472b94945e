#include "util/acciones.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/reloj.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <QList>
#include <QRegularExpression>
#include <utility>

namespace ModGlobal {

namespace {

KD_GLOBAL(EdicionComprobante, g_edicion);

// Column widths the rows are cut to.
constexpr int AnchoDetalle = 255;
constexpr int AnchoProceso = 255;
constexpr int AnchoProcesoLote = 25;
constexpr int AnchoCuenta = 15;
constexpr int AnchoDescripcionError = 250;

// The batch-process label of the action rows; nothing in the program sets one.
const QString ProcesoLote;

// A statement's failure raised again, so the recording routine's trap logs it: the statement
// runner returns its failures instead of raising.
void exigirSinFalla(const std::optional<ADODB::Error> &falla)
{
    if (falla)
        throw ErrorVB(falla->Number, falla->Description, falla->Source);
}

long ejecutar(const ADODB::Sentencia &sentencia)
{
    long filas = 0;
    exigirSinFalla(gDB_Dll().EjecutaSentencia(sentencia, filas));
    return filas;
}

// The first value of a query's first row; the empty value when it gives no row.
Valor primerValor(QString sql)
{
    DB_Dll &db = gDB_Dll();
    long filas = 0;
    auto rs = std::make_shared<ADODB::Recordset>();
    exigirSinFalla(db.EjecutaConsultaSQL(sql, filas, rs));
    if (!rs || rs->State() != ADODB::adStateOpen || rs->Eof())
        return Valor();
    return rs->Fields(0).Value();
}

// The server's date and time through the main connection; the local clock when the server gives
// none.
QDateTime fechaServidor()
{
    try {
        const Valor v = primerValor(QStringLiteral("SELECT GETDATE()"));
        if (!v.esEmpty() && !v.esNull())
            return v.CDate();
    } catch (...) {
        // No time from the server (no connection, a failed read): the local clock below stands in.
    }
    return Reloj::ahora();
}

QString textoRegional(const QDateTime &momento)
{
    return Valor(momento).texto();
}

// The regional text without "a.m." and "p.m." (the blank before them stays).
QString sinAmPm(QString s)
{
    static const QRegularExpression amPm(QStringLiteral("[ap]\\.m\\."),
                                         QRegularExpression::CaseInsensitiveOption);
    return s.remove(amPm);
}

QString proceso()
{
    return ToziJix2::CortaTexto(ToziJix2::NombreEjecutable().trimmed() + u' ' + gParametroAdicional,
                                AnchoProceso);
}

// The number a complement text holds (the column is numeric).
Valor numeroComplemento(const QString &complemento)
{
    return Valor(static_cast<std::int64_t>(Valor::Val(complemento)));
}

// A text as the log keeps it: a NUL character (which a server refuses in a text) as U+FFFD, as the
// quoting helpers write it.
QString textoRegistro(QString t)
{
    return t.replace(QChar(u'\0'), QChar(0xFFFD));
}

struct FilaAccion {
    QString tc;
    QString documento;
    QString complemento = QStringLiteral("0");
    QString accion;
    QDateTime fechaHora;
    QString detalle;
    QString cuenta;
};

// The INSERT of one action row, from its own column list, with its values bound.
ADODB::Sentencia insercion(const FilaAccion &f)
{
    const QList<std::pair<QString, Valor>> campos = {
        {QStringLiteral("TC"), Valor(ToziJix2::CodigoTipoComprobante(f.tc))},
        {QStringLiteral("IdComprobante"), Valor(f.documento)},
        {QStringLiteral("IdComplemento"), numeroComplemento(f.complemento)},
        {QStringLiteral("Tipo_accion"), Valor(f.accion)},
        {QStringLiteral("FECHAHORA"), Valor(f.fechaHora)},
        {QStringLiteral("Usuario"), Valor(gUsuarioLogeado)},
        {QStringLiteral("PC"), Valor(ToziJix2::NombreMaquina())},
        {QStringLiteral("SYSTEMUSER"), Valor(f.detalle)},
        {QStringLiteral("Proceso"), Valor(proceso())},
        {QStringLiteral("ProcesoLote"), Valor(ToziJix2::CortaTexto(ProcesoLote, AnchoProcesoLote).trimmed())},
        {QStringLiteral("Cuenta"), Valor(f.cuenta)},
    };
    QStringList columnas, marcas;
    QList<Valor> valores;
    for (const auto &[columna, valor] : campos) {
        columnas << columna;
        marcas << QStringLiteral("?");
        valores << (valor.esTexto() ? Valor(textoRegistro(valor.texto())) : valor);
    }
    return {QStringLiteral("INSERT INTO V_MV_CPTEACCIONES (%1) VALUES (%2)")
                .arg(columnas.join(u','), marcas.join(u',')),
            valores};
}

// Opens a new edit: its IN row, found later by the ID it gets.
void insertarEdicion(Trampa &t, const QString &tc, const QString &documento, const QString &detalle)
{
    const QDateTime momento = fechaServidor();
    g_edicion.tc = tc;
    g_edicion.documento = documento;
    g_edicion.fechaHora = sinAmPm(textoRegional(momento));
    g_edicion.id = 0;
    t.paso([&] {
        FilaAccion f;
        f.tc = tc;
        f.documento = documento;
        f.accion = QStringLiteral("IN");
        f.fechaHora = momento;
        f.detalle = detalle;
        if (ejecutar(insercion(f)) == 1)
            g_edicion.id = primerValor(QStringLiteral("SELECT SCOPE_IDENTITY()")).CLng();
    });
}

// The open edit's row is still there.
bool existeEdicion()
{
    if (g_edicion.id <= 0)
        return false;
    QString sql = QStringLiteral("SELECT ID FROM V_MV_CPTEACCIONES WHERE ID = ? AND Tipo_accion = 'IN'");
    ADODB::Recordset rs;
    DB_Dll &db = gDB_Dll();
    db.AbrirRecordsetConParametros(sql, rs, {Valor(g_edicion.id)});
    const bool hay = !rs.Eof();
    db.CierraRecordset(rs);
    return hay;
}

} // namespace

EdicionComprobante edicionAbierta()
{
    return g_edicion;
}

void RegistraEdicionComprobante(const QString &tc, const QString &documento, const QString &detalle,
                                bool cerrar, bool reiniciar)
{
    if (reiniciar) {
        g_edicion.fechaHora.clear();
        g_edicion.id = 0;
        return;
    }
    Trampa t = Trampa::silenciosa(QStringLiteral("RegistraEdicionComprobante"));
    const bool abierta = !g_edicion.fechaHora.isEmpty();
    if (!abierta) {
        if (!cerrar)
            insertarEdicion(t, tc, documento,
                            ToziJix2::CortaTexto(QStringLiteral("$ ") + detalle, AnchoDetalle));
        return;
    }
    if (cerrar) {
        t.paso([&] {
            if (g_edicion.id > 0)
                ejecutar(
                    {QStringLiteral("DELETE FROM V_MV_CPTEACCIONES WHERE ID = ?"), {Valor(g_edicion.id)}});
        });
        g_edicion.fechaHora.clear();
        g_edicion.id = 0;
        return;
    }
    const QString nuevoDetalle =
        ToziJix2::CortaTexto(textoRegional(fechaServidor()) + QStringLiteral(" $ ") + detalle, AnchoDetalle);
    bool existe = false;
    if (t.paso([&] { existe = existeEdicion(); }) && !existe) {
        g_edicion.fechaHora.clear();
        insertarEdicion(t, tc, documento, nuevoDetalle);
    }
    t.paso([&] {
        if (g_edicion.id > 0)
            ejecutar({QStringLiteral("UPDATE V_MV_CPTEACCIONES SET SYSTEMUSER = ? WHERE ID = ?"),
                      {Valor(textoRegistro(nuevoDetalle)), Valor(g_edicion.id)}});
    });
}

std::optional<ErrorVB> RegistraAccionComprobante(const QString &tc, const QString &documento,
                                                 const QString &complemento, bool nuevo, bool modificacion,
                                                 bool sinEfecto, const QString &detalle,
                                                 const QString &cuenta, bool error)
{
    Q_UNUSED(sinEfecto);
    Trampa t = Trampa::silenciosa(QStringLiteral("RegistraAccionComprobante"));
    FilaAccion f;
    f.tc = tc.trimmed();
    f.documento = documento;
    f.complemento = complemento.isEmpty() ? QStringLiteral("0") : complemento;
    f.accion = error          ? QStringLiteral("ER")
               : nuevo        ? QStringLiteral("A")
               : modificacion ? QStringLiteral("M")
                              : QStringLiteral("B");
    f.fechaHora = fechaServidor();
    f.detalle = ToziJix2::CortaTexto(detalle, AnchoDetalle).trimmed();
    f.cuenta = ToziJix2::CortaTexto(cuenta.trimmed(), AnchoCuenta).trimmed();
    std::optional<ErrorVB> falla;
    t.paso([&] {
        try {
            ejecutar(insercion(f));
        } catch (const ErrorVB &e) {
            falla = e;
            throw; // to the trap, which logs it
        }
    });
    return falla;
}

void RegistraErrorAuxErr(const QString &sql, QString &proceso, std::int32_t numero,
                         const QString &descripcion)
{
    Trampa t = Trampa::silenciosa(QStringLiteral("RegistraErrorAuxErr"));
    if (proceso.isEmpty())
        proceso = ToziJix2::NombreEjecutable();
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    t.paso([&] {
        QString consulta = QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) ");
        db.AbrirRecordset(consulta, rs, nullptr, ADODB::adOpenDynamic, ADODB::adLockOptimistic);
    });
    t.paso([&] { rs.AddNew(); });
    const QList<std::pair<QString, Valor>> campos = {
        {QStringLiteral("Proceso"), proceso},
        {QStringLiteral("fecha"), FormateaFecha(Reloj::ahora(), FormatoFechaHora())},
        {QStringLiteral("Error"), Valor(numero)},
        {QStringLiteral("Descripcion"), ToziJix2::CortaTexto(descripcion, AnchoDescripcionError)},
        {QStringLiteral("sql"), sql},
        {QStringLiteral("PC"), ToziJix2::NombreMaquina()},
        {QStringLiteral("Usuario"), gUsuarioLogeado},
    };
    for (const auto &[campo, valor] : campos)
        t.paso([&] { rs.Fields(campo).setValue(valor); });
    t.paso([&] { rs.Update(); });
    t.paso([&] { db.CierraRecordset(rs); });
}

void RegistraErrorAuxErr(const QString &sql, const QString &proceso, std::int32_t numero,
                         const QString &descripcion)
{
    QString p = proceso;
    RegistraErrorAuxErr(sql, p, numero, descripcion);
}

} // namespace ModGlobal
