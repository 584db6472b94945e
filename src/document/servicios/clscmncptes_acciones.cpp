// ClsCmnCptes: the action row of a saved addition, change or deletion of a document in the document
// action log V_MV_CPTEACCIONES. The savers take the statement, its values bound, into their save
// transaction, so the row is stored or rolled back with the document.

#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"

#include "db/fila_sql.h"
#include "db/sentencia_texto.h"
#include "platform/reloj.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/soporte.h"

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

ADODB::Sentencia ClsCmnCptes::SentenciaBuchon(const QString &TC, const QString &SucNroLetra,
                                              const QString &IdComplemento, bool lEsAlta,
                                              bool lEsModificacion, const QString &Cuenta,
                                              const QString &ProcesoLote)
{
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
        return {};
    }

    ModGlobal::Trampa t = ModGlobal::Trampa::silenciosa(Rutina);
    ADODB::Sentencia sentencia;
    t.paso([&] {
        const QString ejecutable = ToziJix2::NombreEjecutable();
        FilaSql fila;
        fila.valor("TC", Valor(ToziJix2::CodigoTipoComprobante(TC)));
        fila.valor("IdComprobante", Valor(SucNroLetra));
        fila.valor("IdComplemento", Valor(int(*complemento)));
        fila.valor("Tipo_accion", Valor(lEsAlta           ? QStringLiteral("A")
                                        : lEsModificacion ? QStringLiteral("M")
                                                          : QStringLiteral("B")));
        fila.valor("FECHAHORA", Valor(momentoAlMinuto()));
        fila.valor("Usuario", Valor(ModGlobal::gUsuarioLogeado));
        fila.valor("PC", Valor(ToziJix2::NombreMaquina()));
        fila.valor("SYSTEMUSER", Valor(ejecutable));
        fila.valor("Proceso",
                   Valor(ToziJix2::CortaTexto(ejecutable.trimmed() + u' ' + ModGlobal::gParametroAdicional,
                                              AnchoProceso)));
        fila.valor("ProcesoLote",
                   Valor(ToziJix2::CortaTexto(ProcesoLote.trimmed(), AnchoProcesoLote).trimmed()));
        fila.valor("Cuenta", Valor(ToziJix2::CortaTexto(Cuenta.trimmed(), AnchoCuenta).trimmed()));
        sentencia = fila.insercion(QStringLiteral("V_MV_CPTEACCIONES"));
    });
    return sentencia;
}

void ClsCmnCptes::ActualizaBuchon(const QString &TC, const QString &SucNroLetra, const QString &IdComplemento,
                                  bool lEsAlta, bool lEsModificacion, bool GeneraSentencia,
                                  QString &SentenciaSQL, const QString &NroAsiento, const QString &Cuenta,
                                  const QString &ProcesoLote)
{
    Q_UNUSED(NroAsiento); // both savers pass it empty; the row has no place for it
    const ADODB::Sentencia sentencia =
        SentenciaBuchon(TC, SucNroLetra, IdComplemento, lEsAlta, lEsModificacion, Cuenta, ProcesoLote);
    if (sentencia.texto.isEmpty())
        return;
    if (GeneraSentencia) {
        SentenciaSQL = u' ' + TextoSentencia(sentencia);
        return;
    }
    ModGlobal::Trampa t = ModGlobal::Trampa::silenciosa(Rutina);
    t.paso([&] {
        DB_Dll &db = gDB_Dll();
        long filas = 0;
        // The statement runner returns its failures: into the log.
        if (const auto falla = db.EjecutaSentencia(sentencia, filas))
            throw ErrorVB(falla->Number, falla->Description, falla->Source);
    });
}
