#include "output/fiscal/impresion_fiscal.h"

#include "db/db_dll.h"
#include "output/fiscal/items_fiscal.h"
#include "output/fiscal/operaciones_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/totales_fiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/estado_global.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/avisoprogreso.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <optional>
#include <utility>

namespace Rt_PrnFiscal {

namespace {

KD_GLOBAL(std::optional<QString>, g_programaEncomiendas);
KD_GLOBAL(std::optional<QString>, g_programaUtilidades);
constexpr const char *GanchoEncomiendas = "Rt_PrnFiscal::ProgramaEncomiendas";
constexpr const char *GanchoUtilidades = "Rt_PrnFiscal::ProgramaUtilidadesFiscal";
KD_GANCHO(GanchoEncomiendas, [] { return g_programaEncomiendas.has_value(); });
KD_GANCHO(GanchoUtilidades, [] { return g_programaUtilidades.has_value(); });
KD_GLOBAL(IniciadorUtilidad, g_iniciador);
KD_GLOBAL(CierreImpresionFiscal, g_ultimoCierre);
constexpr const char *GanchoIniciador = "Rt_PrnFiscal::iniciadorUtilidad";
KD_GANCHO(GanchoIniciador, [] { return bool(g_iniciador); });

QString valorInstalado(const std::optional<QString> &valor, const char *gancho)
{
    if (!valor) {
        EstadoGlobal::faltaGancho(gancho);
        return {};
    }
    return *valor;
}

bool siAjuste(const char *clave, std::initializer_list<const char *> valores)
{
    const QString v = ModGlobal::Cfg(QString::fromLatin1(clave)).trimmed();
    for (const char *s : valores)
        if (v.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString tasa(const char *clave)
{
    QString v = ModGlobal::Cfg(QString::fromLatin1(clave));
    return FormateaNumeroFiscal(v, 2, 2);
}

QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The leading whole number of a text (0 when none): what an IdComplemento bound compares.
Valor complemento(const QString &texto)
{
    return Valor(qint64(Valor::Val(texto)));
}

// The selection's statement and its values; nullopt when a list holds anything but its values.
std::optional<QString> seleccion(const QString &TC, const QString &Sucursal, const QString &Numero,
                                 const QString &Letra, const QString &IdComplemento,
                                 const QString &SucursalHasta, const QString &NumeroHasta,
                                 const QString &LetraHasta, const QString &IdComplementoHasta,
                                 const QString &ListaID, const QString &ListaIdComprobante,
                                 QList<Valor> &valores)
{
    const QString base = QStringLiteral("SELECT * FROM V_MV_CPTE ");
    valores = {Valor(TC)};
    if (!ListaIdComprobante.isEmpty()) {
        const auto claves =
            SqlDialecto::valoresDeLista(ListaIdComprobante, SqlDialecto::ListaDeValores::Textos);
        if (!claves)
            return std::nullopt;
        for (const QString &c : *claves) {
            if (c.size() != 13)
                return std::nullopt;
            valores << Valor(c);
        }
        return base + QStringLiteral(" WHERE TC = ? AND IdComprobante IN ( %1)").arg(marcas(claves->size()));
    }
    if (!ListaID.trimmed().isEmpty()) {
        const auto ids = SqlDialecto::valoresDeLista(ListaID, SqlDialecto::ListaDeValores::Enteros);
        if (!ids)
            return std::nullopt;
        for (const QString &id : *ids) {
            bool ok = false;
            const qint64 n = id.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            valores << Valor(n);
        }
        return base + QStringLiteral(" WHERE TC = ? AND ID IN(%1)").arg(marcas(ids->size()));
    }
    const QString desde = (Sucursal + Numero + Letra).trimmed();
    const QString hasta = (SucursalHasta + NumeroHasta + LetraHasta).trimmed();
    QString sql = base + QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE >= ? AND IDCOMPLEMENTO >= ?");
    valores << Valor(desde) << complemento(IdComplemento);
    if (desde.isEmpty() && hasta.isEmpty())
        return sql;
    sql += QStringLiteral(" AND IDCOMPROBANTE <= ? AND IDCOMPLEMENTO <= ?");
    if (hasta.isEmpty())
        valores << Valor(desde) << complemento(IdComplemento);
    else
        valores << Valor(hasta) << complemento(IdComplementoHasta);
    return sql;
}

} // namespace

QList<QHash<QString, Valor>> LeeFilasFiscal(const QString &sql, const QList<Valor> &valores)
{
    QList<QHash<QString, Valor>> filas;
    auto rs = gDB_Dll().gCnn().Execute(sql, valores);
    if (!rs)
        return filas;
    QStringList nombres;
    for (int i = 0; i < rs->FieldCount(); ++i)
        nombres << rs->Fields(i).Name().toUpper();
    for (; !rs->Eof(); rs->MoveNext()) {
        QHash<QString, Valor> fila;
        for (int i = 0; i < nombres.size(); ++i)
            fila.insert(nombres[i], rs->Fields(i).Value());
        filas << fila;
    }
    return filas;
}

void BloqueErrorFiscal(CorridaFiscal &r, bool &HayError, std::int16_t &HayError2)
{
    CancelaComprobanteOcx();
    Dialogos::MsgBox(
        QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... "),
        vbInformation, QStringLiteral("Aviso al operador"));
    HayError = true;
    HayError2 = -1;
    r.ok = false;
}

CierreImpresionFiscal UltimoCierreFiscal()
{
    return g_ultimoCierre;
}

void FijarProgramaEncomiendas(const QString &nombre)
{
    g_programaEncomiendas = nombre;
}

void FijarProgramaUtilidadesFiscal(const QString &nombre)
{
    g_programaUtilidades = nombre;
}

QString ProgramaEncomiendas()
{
    return valorInstalado(g_programaEncomiendas, GanchoEncomiendas);
}

QString ProgramaUtilidadesFiscal()
{
    return valorInstalado(g_programaUtilidades, GanchoUtilidades);
}

IniciadorUtilidad fijarIniciadorUtilidad(IniciadorUtilidad iniciador)
{
    return std::exchange(g_iniciador, std::move(iniciador));
}

bool IniciaUtilidadFiscal()
{
    std::int64_t pid = 0;
    const QString ruta =
        ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma()) + ProgramaUtilidadesFiscal().trimmed();
    if (!g_iniciador) {
        EstadoGlobal::faltaGancho(GanchoIniciador);
    } else {
        try {
            pid = g_iniciador(ruta);
        } catch (const ErrorVB &) {
            pid = 0;
        }
    }
    if (pid == 0)
        Dialogos::MsgBox(QStringLiteral("Archivo ") + ruta + QStringLiteral(" no encontrado !") + ruta +
                             QStringLiteral("\r Comuniquese con su proveedor de sistemas"),
                         vbCritical, QStringLiteral("Atención"));
    return pid != 0;
}

bool EsProgramaEncomiendas()
{
    const QString nombre = ProgramaEncomiendas().trimmed();
    return !nombre.isEmpty() && ToziJix2::NombreEjecutable().compare(nombre, Qt::CaseInsensitive) == 0;
}

void IMPRIMIRCPTEFISCAL(bool &HayError, QString &TC, const QString &Sucursal, const QString &Numero,
                        const QString &Letra, const QString &IdComplemento, TotalesImpresos &Totales,
                        std::int16_t &HayError2, const QString &SucursalHasta, const QString &NumeroHasta,
                        const QString &LetraHasta, const QString &IdComplementoHasta, const QString &ListaID,
                        const QString &ListaIdComprobante, Moneda Efectivo, Moneda Cheques, Moneda Tarjetas,
                        Moneda &Descuento, QString &Ajuste, const QString &Aplicado, QString &NombreTarjeta,
                        const QString &NombreEfectivo)
{
    CorridaFiscal r;
    g_ultimoCierre = {};
    bool terminado = false; // the trap's Abort: the call is over
    ModGlobal::TrampaErrores t(
        QStringLiteral("IMPRIMIRCPTEFISCAL"), [&](const ErrorVB &e, const std::optional<QString> &rutina) {
            const int respuesta =
                ToziJix2::DialogoError(e, vbAbortRetryIgnore + vbCritical, rutina.value_or(QString()));
            if (respuesta != vbRetry && respuesta != vbIgnore && !terminado) {
                terminado = true;
                BloqueErrorFiscal(r, HayError, HayError2);
            }
            return respuesta;
        });
    // Start.
    t.paso([&] { r.MuestraSaldoTK = siAjuste("muestraSaldoTK", {"SI"}); });
    Ajuste.clear();
    if (ModGlobal::gModoPruebaFiscal) {
        HayError = false;
        return;
    }
    HayError = false;
    t.paso([] { CancelaComprobanteAbierto(); });
    t.paso([] {
        bool hallado = false;
        ModGlobal::LeeImpresoraFiscal(hallado);
    });
    t.paso([&] {
        r.TresDecimales = siAjuste("PFTresDecimales", {"SI", "S"}) &&
                          TC.trimmed().compare(QLatin1String("RM"), Qt::CaseInsensitive) != 0;
    });
    t.paso([&] { r.Encomiendas = EsProgramaEncomiendas(); });
    t.paso([&] {
        r.PIVA = tasa("PIVA");
        r.PIVAREC = tasa("PIVAREC");
    });
    TC = TC.left(4);

    // Selection.
    QList<Valor> valores;
    const std::optional<QString> sql =
        seleccion(TC, Sucursal, Numero, Letra, IdComplemento, SucursalHasta, NumeroHasta, LetraHasta,
                  IdComplementoHasta, ListaID, ListaIdComprobante, valores);
    if (!sql) {
        Dialogos::MsgBox(QStringLiteral("La lista de comprobantes a imprimir no es válida: ") +
                             (ListaIdComprobante.isEmpty() ? ListaID : ListaIdComprobante),
                         vbOKOnly + vbExclamation);
        HayError = true;
        HayError2 = -1;
        return;
    }
    QList<QHash<QString, Valor>> filas;
    t.paso([&] { filas = LeeFilasFiscal(*sql, valores); });
    if (terminado)
        return;
    if (filas.isEmpty()) {
        HayError = true;
        Dialogos::MsgBox(QStringLiteral("No se pudo encontrar el Documento que Intenta Imprimir: ") + TC +
                         Sucursal + Numero + Letra);
        AvisosProgreso::actual().CartelCerrar();
        return;
    }

    CierreFiscal cierre{Totales,  Descuento, Ajuste,   NombreTarjeta,
                        Efectivo, Cheques,   Tarjetas, NombreEfectivo};
    for (const QHash<QString, Valor> &fila : filas) {
        if (terminado)
            return;
        // 1. The document's key, its filter and its perception.
        // Each document's values are its own; the settings read at the start stay.
        CorridaFiscal documento;
        documento.MuestraSaldoTK = r.MuestraSaldoTK;
        documento.TresDecimales = r.TresDecimales;
        documento.Encomiendas = r.Encomiendas;
        documento.PIVA = r.PIVA;
        documento.PIVAREC = r.PIVAREC;
        documento.Fila = fila;
        r = std::move(documento);
        g_ultimoCierre = {};
        t.paso([&] {
            const QString id = fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo().trimmed();
            r.Sucursal = id.mid(0, 4);
            r.Numero = id.mid(4, 8);
            r.Letra = id.mid(12, 1);
            r.IdComplemento = fila.value(QStringLiteral("IDCOMPLEMENTO"));
            r.Filtro = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
            r.ValoresFiltro = {Valor(TC), Valor(r.Sucursal + r.Numero + r.Letra), r.IdComplemento};
            r.ok = false;
            const Valor percepcion = fila.value(QStringLiteral("RETIBR_IMPORTE"));
            r.Percepcion = percepcion.esNull() ? Moneda() : percepcion.CCur();
        });
        // 2. Header and opening.
        t.paso([&] { CabeceraFiscal(r, HayError, TC, Sucursal, Numero, Letra, Aplicado); });
        if (r.Terminar) {
            HayError2 = -1;
            return;
        }
        if (terminado)
            return;
        // 3. The seller line, whatever the opening gave.
        t.paso([&] { LineaVendedorFiscal(r); });
        if (terminado)
            return;
        if (!r.ok) {
            HayError2 = -1;
            continue;
        }
        // 4-6. The task, article and other-concept lines.
        TareasFiscal(r, t, HayError, HayError2);
        if (r.ok && !terminado)
            ArticulosFiscal(r, t, HayError, HayError2);
        if (r.ok && !terminado)
            OtrosConceptosFiscal(r, t, HayError, HayError2);
        if (terminado)
            return;
        if (!r.ok)
            continue;
        // 7. The road of the document's kind: closed, or cancelled by the error block.
        TotalesFiscal(r, t, cierre, HayError, HayError2);
        g_ultimoCierre = {r.CierreSinConfirmar, r.NumeroImpreso};
        if (terminado)
            return;
    }
    AvisosProgreso::actual().CartelCerrar();
}

} // namespace Rt_PrnFiscal
