// ClsCmnCptes: the action row of a saved addition, change or deletion of a document in the document
// action log V_MV_CPTEACCIONES. The savers take the statement into their save transaction, so the
// row is stored or rolled back with the document.

#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/reloj.h"
#include "util/constructores.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/soporte.h"

using ClsCmnCptesInterno::literal;

namespace {

constexpr int AnchoProceso = 255;
constexpr int AnchoProcesoLote = 25;
constexpr int AnchoCuenta = 15;

const QString Rutina = QStringLiteral("ActualizaBuchon");

// The current date and time to the minute, as the action log keeps it.
QDateTime momentoAlMinuto()
{
    const QDateTime ahora = Reloj::ahora();
    return QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute()), ahora.timeSpec());
}

} // namespace

void ClsCmnCptes::ActualizaBuchon(const QString &TC, const QString &SucNroLetra, const QString &IdComplemento,
                                  bool lEsAlta, bool lEsModificacion, bool GeneraSentencia,
                                  QString &SentenciaSQL, const QString &NroAsiento, const QString &Cuenta,
                                  const QString &ProcesoLote)
{
    Q_UNUSED(NroAsiento); // both savers pass it empty; the row has no place for it
    // The complement column is numeric: a complement that is no whole number builds no row.
    const std::optional<std::int32_t> complemento = ClsCmnCptesInterno::complementoEntero(IdComplemento);
    if (!complemento) {
        ModGlobal::RegistraErrorEnLog(
            ErrorVB(
                13,
                QStringLiteral("No coinciden los tipos: el complemento '%1' del comprobante %2 %3 no es un "
                               "número entero; no se registra la acción")
                    .arg(IdComplemento, TC.trimmed(), SucNroLetra),
                QStringLiteral("ClsCmnCptes")),
            Rutina);
        return;
    }

    ModGlobal::Trampa t = ModGlobal::Trampa::silenciosa(Rutina);
    std::vector<ModGlobal::CampoValor> lista;
    QString sql;
    t.paso([&] {
        const QString ejecutable = ToziJix2::NombreEjecutable();
        lista.assign(11, ModGlobal::CampoValor{});
        lista[0] = {QStringLiteral("TC"), literal(ToziJix2::CodigoTipoComprobante(TC))};
        lista[1] = {QStringLiteral("IdComprobante"), literal(SucNroLetra)};
        lista[2] = {QStringLiteral("IdComplemento"), QString::number(*complemento)};
        lista[3] = {QStringLiteral("Tipo_accion"), literal(lEsAlta           ? QStringLiteral("A")
                                                           : lEsModificacion ? QStringLiteral("M")
                                                                             : QStringLiteral("B"))};
        lista[4] = {QStringLiteral("FECHAHORA"), DB_Dll::SQLValue(Valor(momentoAlMinuto()))};
        lista[5] = {QStringLiteral("Usuario"), literal(ModGlobal::gUsuarioLogeado)};
        lista[6] = {QStringLiteral("PC"), literal(ToziJix2::NombreMaquina())};
        lista[7] = {QStringLiteral("SYSTEMUSER"), literal(ejecutable)};
        lista[8] = {QStringLiteral("Proceso"),
                    literal(ToziJix2::CortaTexto(ejecutable.trimmed() + u' ' + ModGlobal::gParametroAdicional,
                                                 AnchoProceso))};
        lista[9] = {QStringLiteral("ProcesoLote"),
                    literal(ToziJix2::CortaTexto(ProcesoLote.trimmed(), AnchoProcesoLote).trimmed())};
        lista[10] = {QStringLiteral("Cuenta"),
                     literal(ToziJix2::CortaTexto(Cuenta.trimmed(), AnchoCuenta).trimmed())};
    });
    t.paso([&] {
        sql = QStringLiteral(" INSERT INTO V_MV_CPTEACCIONES ");
        ModGlobal::ArmaListaValores(sql, lista, true);
    });
    if (GeneraSentencia) {
        SentenciaSQL = sql;
        return;
    }
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        long filas = 0;
        db.EjecutaConsultaSQL(sql, filas);
        // The statement runner tells its failures through the connection's errors: into the log.
        ADODB::ErrorsCollection &errores = db.gCnn().Errors();
        if (errores.Count() > 0) {
            const ADODB::Error &e = errores.Item(0);
            throw ErrorVB(e.Number, e.Description, e.Source);
        }
    });
}
