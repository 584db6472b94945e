#include "messaging/mail/adjuntos_documento.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "messaging/mail/carpeta_envio.h"
#include "messaging/mail/email_aux.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/seleccion_reporte.h"
#include "payments/imp_recibos.h"
#include "platform/estado_global.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"

#include <QDir>

namespace Mensajeria {

namespace {

KD_GLOBAL(ImpresionCorreo, g_impresion);

const QString TituloAviso = QStringLiteral("Aviso");

bool esUno(const QString &tc, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ImpresionCorreo impresion()
{
    ImpresionCorreo i = g_impresion;
    if (!i.GeneraAuxiliarComprobante)
        i.GeneraAuxiliarComprobante = [](const QString &TC, const QString &Sucursal, const QString &Numero,
                                         const QString &Letra) {
            QString tc = TC;
            bool fallo = false;
            ModGlobal::GeneraAuxiliarComprobantes(tc, Sucursal, Numero, Letra, QStringLiteral("0"), 3, {}, {},
                                                  {}, {}, {}, {}, {}, Valor(false), &fallo);
            return !fallo;
        };
    if (!i.GeneraAuxiliarRecibo)
        i.GeneraAuxiliarRecibo = [](const QString &TC, const QString &Sucursal, const QString &Numero,
                                    const QString &Letra, const QString &Cuenta, QStringList &Formulas,
                                    int Copias, int Items) {
            bool fallo = false;
            IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, Cuenta, Formulas,
                                                           Copias, Items, &fallo);
            return !fallo;
        };
    if (!i.ImprimirComprobante)
        i.ImprimirComprobante = [](const QString &TC, const QString &IdComprobante, const QString &Variante,
                                   const QString &Seleccion, const QStringList &Formulas,
                                   std::int16_t Destino, const QString &Rango) {
            // The driver extends the selection and the sort fields it is given: each print its own.
            QStringList orden{QString()};
            QString seleccion = Seleccion;
            std::int16_t destino = Destino;
            bool contable = false;
            ModGlobal::ImprimirComprobante(TC, IdComprobante, QStringLiteral("0"), Variante, orden, seleccion,
                                           Formulas, destino, false, QString(), Rango, contable, true);
        };
    return i;
}

// The attachment format of the setting.
struct Formato {
    QString extension;
    bool html = false;
    bool valido = true;
};

Formato formatoAdjunto()
{
    Formato f;
    f.extension = ModGlobal::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
    if (f.extension.isEmpty())
        f.extension = QStringLiteral("PDF");
    const QString m = f.extension.toUpper();
    f.html = m == u"HTML" || m == u"HTM";
    f.valido = f.html || m == u"PDF";
    return f;
}

// The purchase kinds, whose report is restricted to the supplier's account.
bool esCompra(const QString &tc)
{
    return esUno(tc, {"FCC", "NCC", "LNCC", "NDC", "LNDC", "RMC", "FPC", "NCCP"});
}

struct Retencion {
    const char *columna;
    const char *codigo;
    const char *variante;
};
constexpr Retencion Retenciones[] = {
    {"LIVA_Ret_IBtos", "IBR", "RETIBR"},
    {"LIVA_Ret_Ganancias", "GAN", "RETIGAN"},
    {"LIVA_Ret_Perc", "IVA", "RETIVA"},
};

bool tieneRetencion(const QString &tc, const QString &IdComprobante, const QString &Cuenta,
                    const char *columna)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql =
        QStringLiteral("SELECT TC FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
                       "LETRA = ? AND CUENTA = ? AND ") +
        QLatin1String(columna) + QStringLiteral(" > 0");
    db.AbrirRecordsetConParametros(sql, rs,
                                   {Valor(tc.trimmed()), Valor(IdComprobante.mid(0, 4)),
                                    Valor(IdComprobante.mid(4, 8)), Valor(IdComprobante.mid(12, 1)),
                                    Valor(Cuenta)});
    return !rs.Eof();
}

class Exportacion {
public:
    Exportacion(ModGlobal::TrampaErrores &t, const QString &cuenta, const QString &tc, const QString &id,
                bool pantalla)
        : m_t(t), m_cuenta(cuenta), m_tc(tc.trimmed()), m_id(id), m_pantalla(pantalla),
          m_impresion(impresion())
    {
    }

    bool preparar(AdjuntosCorreo &r)
    {
        m_t.paso([&] { m_carpeta = CarpetaEnvio(); });
        if (m_t.abandonada())
            return false;
        if (m_carpeta.isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No se pudo crear la carpeta de envío de correos en ") +
                                 eMailAux::CarpetaTemporal(),
                             vbInformation, TituloAviso);
            r.detenido = true;
            return false;
        }
        m_t.paso([&] { m_formato = formatoAdjunto(); });
        if (!m_formato.valido && !m_pantalla)
            Dialogos::MsgBox(QStringLiteral("El formato de adjunto «%1» (eMail_formatoadjunto) no se puede "
                                            "generar: use PDF, HTML o HTM.")
                                 .arg(m_formato.extension),
                             vbInformation, TituloAviso);
        return !m_t.abandonada();
    }

    // The two prints of one export, the work-table step first; the attachment's path.
    QString par(const QString &codigo, const QString &variante, const QString &seleccion,
                const QStringList &formulas, const QString &rango,
                const std::function<bool()> &tablaDeTrabajo)
    {
        bool completa = true;
        if (tablaDeTrabajo)
            m_t.paso([&] { completa = tablaDeTrabajo(); });
        const QString base = QDir(m_carpeta).filePath(m_cuenta + u'_' + codigo);
        const std::int16_t destino = m_pantalla ? Reportes::ComponenteReporte::CodigoVentana
                                                : Reportes::ComponenteReporte::CodigoArchivo;
        Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
        m_ultimoHtml = base + QStringLiteral(".htm");
        if (!completa || m_t.abandonada())
            return QString();
        m_t.paso([&] {
            c.ArchivoSalida = m_ultimoHtml;
            c.TipoSalida = Reportes::TipoArchivo::HTML;
            m_impresion.ImprimirComprobante(m_tc, m_id, variante, seleccion, formulas, destino, rango);
        });
        if ((!m_formato.valido && !m_pantalla) || m_t.abandonada())
            return QString();
        const QString adjunto = base + QStringLiteral("1.") + m_formato.extension;
        m_t.paso([&] {
            c.ArchivoSalida = adjunto;
            c.TipoSalida = m_formato.html ? Reportes::TipoArchivo::HTML : Reportes::TipoArchivo::PDF;
            m_impresion.ImprimirComprobante(m_tc, m_id, variante, seleccion, formulas, destino, rango);
        });
        return m_pantalla ? QString() : adjunto;
    }

    QString comun()
    {
        QString seleccion;
        if (esCompra(m_tc))
            seleccion =
                QStringLiteral("{C_MV_CPTE.CUENTA}= '") + Reportes::ValorFormula(m_cuenta.trimmed()) + u'\'';
        return par(m_tc, m_tc, seleccion, {QString()}, QStringLiteral("Todos"), [this] {
            return m_impresion.GeneraAuxiliarComprobante(m_tc, m_id.mid(0, 4), m_id.mid(4, 8),
                                                         m_id.mid(12, 1));
        });
    }

    QString recibo(const QString &cuentaFiltro, const QString &variante)
    {
        QStringList formulas{QString()};
        int copias = 0, items = 0;
        m_t.paso([&] {
            copias = int(Valor::Val(ModGlobal::Cfg(QStringLiteral("CobranzasCopiasPorPagina")).trimmed()));
            items = int(Valor::Val(ModGlobal::Cfg(QStringLiteral("CobranzasItems")).trimmed()));
        });
        return par(m_tc, variante, QString(), formulas, QString(), [&] {
            return m_impresion.GeneraAuxiliarRecibo(m_tc, m_id.mid(0, 4), m_id.mid(4, 8), m_id.mid(12, 1),
                                                    cuentaFiltro, formulas, copias, items);
        });
    }

    QString ordenDePago()
    {
        const QString orden = recibo(m_cuenta, QStringLiteral("LiqOPG"));
        QStringList certificados;
        for (const Retencion &r : Retenciones) {
            bool hay = false;
            m_t.paso([&] { hay = tieneRetencion(m_tc, m_id, m_cuenta, r.columna); });
            if (m_t.abandonada())
                break;
            if (!hay)
                continue;
            const QString archivo = par(QString::fromLatin1(r.codigo), QString::fromLatin1(r.variante),
                                        QString(), {QString()}, QString(), {});
            if (!archivo.isEmpty())
                certificados << archivo;
        }
        QStringList lista;
        if (!orden.isEmpty())
            lista << orden;
        lista << certificados;
        return lista.join(u';');
    }

    QString ultimoHtml() const { return m_ultimoHtml; }
    bool pantalla() const { return m_pantalla; }

private:
    ModGlobal::TrampaErrores &m_t;
    QString m_cuenta, m_tc, m_id;
    bool m_pantalla;
    ImpresionCorreo m_impresion;
    QString m_carpeta, m_ultimoHtml;
    Formato m_formato;
};

} // namespace

void fijarImpresionCorreo(const ImpresionCorreo &i)
{
    g_impresion = i;
}

AdjuntosCorreo ExportaAdjuntosCorreo(ModGlobal::TrampaErrores &t, QString &Cuenta, const QString &TC,
                                     const QString &IdComprobante, bool PorPantalla)
{
    AdjuntosCorreo r;
    if (Cuenta.trimmed().isEmpty())
        Cuenta = IdComprobante;
    for (const auto &[texto, que] : {std::pair{Cuenta, QStringLiteral("La cuenta")},
                                     std::pair{TC.trimmed(), QStringLiteral("El tipo de comprobante")}}) {
        if (!NombraArchivoDeCarpeta(texto)) {
            Dialogos::MsgBox(
                que + QStringLiteral(" «%1» no puede dar nombre al archivo adjunto del correo.").arg(texto),
                vbInformation, TituloAviso);
            r.detenido = true;
            return r;
        }
    }
    const QString tc = TC.trimmed();
    // The cash close exports nothing: no report of it is mailed.
    if (esUno(tc, {"@CJA"}))
        return r;
    Exportacion e(t, Cuenta, tc, IdComprobante, PorPantalla);
    if (!e.preparar(r))
        return r;
    if (esUno(tc, {"CB", "CBCT", "CBFP"}))
        r.lista = e.recibo(QString(), tc);
    else if (esUno(tc, {"PG", "PGFP", "OPG", "IBR", "IVA", "GAN"}))
        r.lista = e.ordenDePago();
    else
        r.lista = e.comun();
    r.ultimoHtml = e.ultimoHtml();
    r.enPantalla = PorPantalla;
    return r;
}

} // namespace Mensajeria
