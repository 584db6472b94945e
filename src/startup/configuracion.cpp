#include "startup/configuracion.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "util/ajustes.h"
#include "util/errores.h"

#include <memory>

namespace ModGlobal {

KD_GLOBAL(QString, gTablaConfiguracion);

namespace {

const QString TablaConfiguracion = QStringLiteral("TA_CONFIGURACION");
const QString MarcaFaltante = QStringLiteral(" ");

bool esGrupoDatos(const QString &grupo)
{
    return grupo.compare(QStringLiteral("DATOS"), Qt::CaseInsensitive) == 0;
}

// The filter of a key's rows: the trimmed key, and the extra condition column = value when given.
ADODB::Sentencia sentencia(const QString &columnas, const QString &tabla, const QString &clave,
                           const QString &columnaExtra = {}, const QString &valorExtra = {})
{
    const QString recortada = clave.trimmed();
    ADODB::Sentencia s{QStringLiteral("SELECT %1 FROM %2 WITH (NOLOCK) WHERE CLAVE = ?").arg(columnas, tabla),
                       {}};
    QStringList valores{recortada};
    if (!columnaExtra.isEmpty()) {
        s.texto += QStringLiteral(" AND %1 = ?").arg(columnaExtra);
        valores << valorExtra;
    }
    // The date keys are stored in capitals; their statement and its values go in capitals whole.
    const bool fecha = recortada.compare(QStringLiteral("[FECHA DESDE]"), Qt::CaseInsensitive) == 0 ||
                       recortada.compare(QStringLiteral("[FECHA HASTA]"), Qt::CaseInsensitive) == 0;
    if (fecha)
        s.texto = s.texto.toUpper();
    for (const QString &v : valores)
        s.valores << Valor(fecha ? v.toUpper() : v);
    return s;
}

QString textoCampo(ADODB::Recordset &rs, const QString &campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(campo).Value()).texto();
}

// Cfg and CfgAux give up on Retry as on Abort; CfgKD runs the failed step again.
Manejador manejadorLectura(bool reintentaPaso)
{
    return [reintentaPaso](const ErrorVB &e, const std::optional<QString> &rutina) {
        const int respuesta = ManejaError(e, BotonesError, rutina);
        return (respuesta == vbRetry && !reintentaPaso) ? int(vbAbort) : respuesta;
    };
}

// Reads the first row of a settings statement: its column valor (the result) and, when asked,
// VALORAUX. No row gives " " and an empty auxiliary value. Empty text when the routine is left.
QString leerFila(DB_Dll &db, ADODB::Sentencia s, const QString &columnaValor, QString *ValorAux,
                 const QString &rutina, bool reintentaPaso)
{
    Trampa t(rutina, manejadorLectura(reintentaPaso));
    ADODB::Recordset rs;
    QString resultado;
    t.paso([&] { db.AbrirRecordsetConParametros(s.texto, rs, s.valores); });
    // A read the data layer kept quiet for the owner of an open transaction (or of one lost with its
    // link) leaves nothing to read: the routine is left without a notice of its own, the owner tells
    // the failure once.
    if (t.ok() && rs.State() != ADODB::adStateOpen && db.hayFallaEnTransaccion())
        return {};
    t.paso([&] {
        if (rs.Eof()) {
            resultado = MarcaFaltante;
            if (ValorAux)
                ValorAux->clear();
            return;
        }
        resultado = textoCampo(rs, columnaValor);
        if (ValorAux)
            *ValorAux = textoCampo(rs, QStringLiteral("VALORAUX"));
    });
    t.paso([&] { db.CierraRecordset(rs); });
    if (!t.ok()) {
        try {
            db.CierraRecordset(rs);
        } catch (...) {
            // The trap above has handled the failure; this only closes what may be left open.
        }
        return {};
    }
    return resultado;
}

struct Escritura {
    QString tabla;
    QString clave;
    Valor valor;
    QString valorAux;
    bool politicaNegocio = false;
    QString grupo;
    bool filtraGrupo = false;
    bool recortar = true;
    bool recortaAux = true;
    bool eliminar = false;
};

// Every failing step is skipped: a failed write leaves the table as it was.
void grabar(DB_Dll &db, const Escritura &e, const QString &rutina)
{
    Trampa t = Trampa::silenciosa(rutina);
    ADODB::Recordset rs;
    bool eliminada = false;
    t.paso([&] {
        ADODB::Sentencia s = sentencia(QStringLiteral("*"), e.tabla, e.clave,
                                       e.filtraGrupo ? QStringLiteral("GRUPO") : QString(), e.grupo);
        db.AbrirRecordsetConParametros(s.texto, rs, s.valores, &db.gCnn(), ADODB::adOpenDynamic,
                                       ADODB::adLockOptimistic);
    });
    t.paso([&] {
        if (rs.Eof()) {
            rs.AddNew();
        } else if (e.eliminar) {
            rs.Delete();
            eliminada = true;
        }
    });
    if (!eliminada) {
        const auto asignar = [&](const QString &campo, const Valor &v) {
            t.paso([&] { rs.Fields(campo) = ToziJix2::ValorNoNulo(v); });
        };
        const QString valor = ToziJix2::ValorNoNulo(e.valor).texto();
        asignar(QStringLiteral("GRUPO"), Valor(e.grupo));
        asignar(QStringLiteral("CLAVE"), Valor(e.clave.trimmed().toUpper()));
        asignar(QStringLiteral("VALOR"), Valor(e.recortar ? valor.trimmed() : valor));
        asignar(QStringLiteral("PoliticaNegocio"), Valor(e.politicaNegocio));
        if (!e.valorAux.isEmpty())
            asignar(QStringLiteral("VALORAUX"), Valor(e.recortaAux ? e.valorAux.trimmed() : e.valorAux));
        t.paso([&] { rs.Update(); });
    }
    t.paso([&] { db.CierraRecordset(rs); });
}

} // namespace

const QString &TablaConfiguracionPrincipal()
{
    if (gTablaConfiguracion.trimmed().isEmpty())
        gTablaConfiguracion = TablaConfiguracion;
    return gTablaConfiguracion;
}

QString Cfg(const QString &Clave, QString *ValorAux, const QString &Grupo)
{
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return {};
    const ADODB::Sentencia sql =
        sentencia(QStringLiteral("VALOR, VALORAUX"), TablaConfiguracionPrincipal(), Clave,
                  esGrupoDatos(Grupo) ? QString() : QStringLiteral("GRUPO"), Grupo);
    QString resultado = leerFila(db, sql, QStringLiteral("VALOR"), ValorAux, QStringLiteral("Cfg"), false);
    if (Clave.compare(QStringLiteral("THEME"), Qt::CaseInsensitive) == 0 && resultado.trimmed().isEmpty())
        resultado = QStringLiteral("1");
    return resultado;
}

namespace {

// The values of several keys of the settings table `tabla` of `db` in one statement, each as the
// single-key read gives it (see CfgVarios).
QHash<QString, QString> leerVarios(DB_Dll &db, const QString &tabla, const QStringList &Claves)
{
    QHash<QString, QString> r;
    if (Claves.isEmpty())
        return r;
    if (!db.gOpenFlag) {
        for (const QString &c : Claves)
            r.insert(c, QString());
        return r;
    }
    // Each key trimmed, as Cfg looks it up; the rows of each one by the engine's own comparison.
    QStringList recortadas;
    QList<::Valor> valores;
    for (const QString &c : Claves) {
        const QString k = c.trimmed();
        if (!recortadas.contains(k)) {
            recortadas << k;
            valores << ::Valor(k);
        }
    }
    const QString sql = QStringLiteral("SELECT l.clave, t.CLAVE, t.VALOR FROM (VALUES ") +
                        QStringList(recortadas.size(), QStringLiteral("(?)")).join(QStringLiteral(", ")) +
                        QStringLiteral(") AS l(clave) LEFT JOIN ") + tabla +
                        QStringLiteral(" t ON t.CLAVE = l.clave");
    QHash<QString, QString> porRecortada;
    try {
        ADODB::Recordset rs;
        rs.Open(db.SS_TSinonimos(sql), db.gCnn(), valores, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString k = rs.Fields(0).Value().textoNoNulo();
            if (porRecortada.contains(k))
                continue; // the first row of a key, as Cfg takes it
            porRecortada.insert(k, rs.Fields(1).Value().esNull()
                                       ? MarcaFaltante
                                       : ToziJix2::ValorNoNulo(rs.Fields(2).Value()).texto());
        }
        rs.Close();
    } catch (const ErrorVB &) {
        return {};
    }
    for (const QString &c : Claves) {
        const auto v = porRecortada.constFind(c.trimmed());
        if (v == porRecortada.constEnd())
            return {}; // a key the read did not give back: not taken as missing
        QString valor = *v;
        if (c.compare(QStringLiteral("THEME"), Qt::CaseInsensitive) == 0 && valor.trimmed().isEmpty())
            valor = QStringLiteral("1");
        r.insert(c, valor);
    }
    return r;
}

} // namespace

QHash<QString, QString> CfgVarios(const QStringList &Claves)
{
    return leerVarios(gDB_Dll(), TablaConfiguracionPrincipal(), Claves);
}

QHash<QString, QString> CfgKDVarios(const QStringList &Claves)
{
    // A closed connection reads nothing here: CfgKD tells it through its error handler.
    if (!gDB_DllEstadisticas().gOpenFlag)
        return {};
    return leerVarios(gDB_DllEstadisticas(), TablaConfiguracion, Claves);
}

QString CfgKDDe(const QHash<QString, QString> &Leidos, const QString &Clave)
{
    const auto v = Leidos.constFind(Clave);
    return v != Leidos.constEnd() ? *v : CfgKD(Clave);
}

QString CfgDe(const QHash<QString, QString> &Leidos, const QString &Clave)
{
    const auto v = Leidos.constFind(Clave);
    return v != Leidos.constEnd() ? *v : Cfg(Clave);
}

QString CfgAux(const QString &Clave, const QString &Valor)
{
    const ADODB::Sentencia sql = sentencia(QStringLiteral("VALORAUX"), TablaConfiguracionPrincipal(), Clave,
                                           Valor.isEmpty() ? QString() : QStringLiteral("VALOR"), Valor);
    return leerFila(gDB_Dll(), sql, QStringLiteral("VALORAUX"), nullptr, QStringLiteral("CfgAux"), false);
}

void GrabaDfg(const QString &Clave, const Valor &Valor, const QString &ValorAux, bool PoliticaNegocio,
              const QString &Grupo, bool Recortar, bool Eliminar)
{
    grabar(gDB_Dll(),
           {TablaConfiguracionPrincipal(), Clave, Valor, ValorAux, PoliticaNegocio, Grupo,
            !esGrupoDatos(Grupo), Recortar, Recortar, Eliminar},
           QStringLiteral("GrabaDfg"));
}

QString CfgKD(const QString &Clave, QString *ValorAux)
{
    const ADODB::Sentencia sql = sentencia(QStringLiteral("VALOR, VALORAUX"), TablaConfiguracion, Clave);
    QString resultado = leerFila(gDB_DllEstadisticas(), sql, QStringLiteral("VALOR"), ValorAux,
                                 QStringLiteral("CfgKD"), true);
    if (Clave.compare(QStringLiteral("THEME"), Qt::CaseInsensitive) == 0 && resultado.trimmed().isEmpty())
        resultado = QStringLiteral("1");
    return resultado;
}

void GrabaCfgKD(const QString &Clave, const Valor &Valor, const QString &ValorAux, bool PoliticaNegocio,
                const QString &Grupo, bool Recortar)
{
    grabar(gDB_DllEstadisticas(),
           {TablaConfiguracion, Clave, Valor, ValorAux, PoliticaNegocio, Grupo, false, Recortar, true, false},
           QStringLiteral("GrabaCfgKD"));
}

void InstalaLectorAjustes()
{
    Ajustes::instalar([](const QString &clave, const QString &grupo) -> std::optional<QString> {
        if (!gDB_Dll().gOpenFlag)
            return std::nullopt;
        const QString valor = Cfg(clave, nullptr, grupo);
        if (valor == MarcaFaltante)
            return std::nullopt;
        return valor;
    });
}

QString SecretoDeAjuste(const QString &Clave, const QString &Que)
{
    const QString guardada = Cfg(Clave).trimmed();
    if (Secretos::pareceCifrado(guardada))
        return Secretos::descifrarOFallar(guardada, Que);
    // Written by hand: enciphered in its place on this first reading, where this workstation can.
    if (!guardada.isEmpty() && Secretos::tieneClaveInstalacion())
        GrabaDfg(Clave, Valor(Secretos::cifrar(guardada, Secretos::Ambito::Instalacion)));
    return guardada;
}

} // namespace ModGlobal

namespace {

KD_GLOBAL(std::unique_ptr<DLL_Inis>, g_inis);

QString rutaIni(const QString &lpFileName)
{
    return Ini::carpetaPrograma() + QLatin1Char('\\') + lpFileName;
}

} // namespace

QString DLL_Inis::LeerIni(const QString &lpFileName, const QString &lpAppName, const QString &lpKeyName,
                          const Valor &vDefault) const
{
    return Ini::leer(rutaIni(lpFileName), lpAppName, lpKeyName, vDefault.textoNoNulo(), 255);
}

void DLL_Inis::GuardarIni(const QString &lpFileName, const QString &lpAppName, const QString &lpKeyName,
                          const QString &lpString) const
{
    Ini::escribir(rutaIni(lpFileName), lpAppName, lpKeyName, lpString);
}

DLL_Inis &gDLL_Inis()
{
    if (!g_inis)
        g_inis = std::make_unique<DLL_Inis>();
    return *g_inis;
}

void liberarDLL_Inis()
{
    g_inis.reset();
}
