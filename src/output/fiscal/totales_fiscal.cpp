#include "output/fiscal/totales_fiscal.h"

#include "db/db_dll.h"
#include "output/fiscal/consultas_fiscal.h"
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/items_fiscal.h"
#include "output/fiscal/operaciones_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/acciones.h"
#include "util/formato.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Rt_PrnFiscal {

namespace {

const QString Tarjeta = QStringLiteral("Tarjeta");
const QString NueveCeros = QStringLiteral("000000000");

// The road a document goes by.
enum class Camino { Ticket, Factura, NotaCredito };

// An amount as the printer takes it: n integer and 2 decimal digits, the decimals cut. An integer
// part wider than n does not fit: nullopt, and the amount is not sent cut.
std::optional<QString> digitosTotal(Moneda importe, int enteros)
{
    QString texto = importe.textoInvariante();
    const qsizetype punto = texto.indexOf(u'.');
    if ((punto < 0 ? texto.size() : punto) > enteros)
        return std::nullopt;
    return FormateaNumeroFiscal(texto, std::int16_t(enteros), 2);
}

Moneda redondeoDos(Moneda importe)
{
    return ToziJix2::TextoAImporte(ModGlobal::FmtMonedaPunto(Valor(importe), 2));
}

Moneda importeFilaTotal(const QHash<QString, Valor> &fila, const char *columna)
{
    const Valor v = fila.value(QString::fromLatin1(columna).toUpper());
    if (v.esNull() || v.esEmpty())
        return Moneda();
    return v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur();
}

// The steps of one road: each printer operation is a step of the driver's trap, sent only while
// every step before it went well.
class PasosCierre {
public:
    PasosCierre(CorridaFiscal &r, ModGlobal::TrampaErrores &t, CierreFiscal &c) : m_r(r), m_t(t), m_c(c) {}

    // An operation whose answer becomes the ok flag. A step passed over by the trap leaves it as
    // it was; nothing is sent once it is false.
    void enviar(const std::function<bool()> &operacion)
    {
        if (!m_r.ok || !m_t.ok())
            return;
        m_t.paso([&] { m_r.ok = operacion(); });
    }
    // A payment-road line of an amount of n digits; an amount too wide for them fails the step.
    void pago(Camino camino, const QString &descripcion, Moneda importe, int enteros,
              const QString &calificador, std::int32_t opcion, const QString &tc)
    {
        if (!m_r.ok)
            return;
        const std::optional<QString> digitos = digitosTotal(importe, enteros);
        if (!digitos) {
            m_r.ok = false;
            return;
        }
        enviar([&] {
            QString texto = *digitos;
            if (camino == Camino::Factura)
                return EnviaPagoFactura(descripcion, texto, calificador, opcion, tc) != 0;
            return EnviaPagoTicket(descripcion, texto, calificador, opcion, tc);
        });
    }

    // The close: its answer becomes the ok flag and, on the control, the printer's number of the
    // document is its first answer field. A close whose answer was lost is settled by asking the
    // printer: its series past the document's number is a close done; else a document still open
    // is cancelled and the close counts as failed; a printer that cannot tell leaves it unconfirmed.
    void cierre(const std::function<bool()> &operacion)
    {
        if (!m_r.ok || !m_t.ok())
            return;
        bool perdida = false;
        m_t.paso([&] {
            try {
                m_r.ok = operacion();
                perdida = !m_r.ok && UsaDllFiscal() && biblioteca().UltimaSinRespuesta();
            } catch (const ErrorVB &e) {
                if (e.Number != CodigosFiscales::SinRespuesta)
                    throw;
                m_r.ok = false;
                perdida = true;
            }
        });
        if (!perdida) {
            // The printer's number of the document, from its close answer.
            if (m_r.ok && !UsaDllFiscal())
                m_r.NumeroImpreso = NumeroComprobanteFiscal(control().Respuesta(3));
            if (m_r.ok && UsaDllFiscal()) {
                QString numero(20, QChar(0));
                if (biblioteca().ConsultarNumeroComprobanteActual(numero, 20) == 0)
                    m_r.NumeroImpreso = NumeroComprobanteFiscal(numero);
            }
            return;
        }
        const QString tc = m_r.ValoresFiltro.value(0).textoNoNulo();
        const std::optional<qint64> numero = NumeroComprobanteFiscal(m_r.Numero);
        const std::optional<SerieFiscal> serie = ConsultaSerieFiscal(tc, m_r.Letra);
        if (!serie || !numero) {
            m_r.CierreSinConfirmar = true;
            return;
        }
        if (serie->ultimo >= *numero && !serie->abierto) {
            m_r.ok = true;
            m_r.NumeroImpreso = serie->ultimo;
            return;
        }
        // Not closed: what the printer holds open goes, on the back-end that serves.
        auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CancelaComprobante"));
        t.paso([] {
            if (UsaDllFiscal())
                biblioteca().Cancelar();
            else
                control().SendInvoicePayment(QStringLiteral("CANCELACION"), QStringLiteral("000"),
                                             QStringLiteral("C"));
        });
    }

    // Perception: its answer is not used.
    void percepcion(bool redondear)
    {
        if (!m_r.ok || m_r.Percepcion <= Moneda())
            return;
        const Moneda importe = redondear ? redondeoDos(m_r.Percepcion) : m_r.Percepcion;
        m_t.paso([&] {
            const std::optional<QString> texto =
                UsaDllFiscal() ? std::optional<QString>(ModGlobal::FmtMonedaPunto(Valor(importe), 2))
                               : digitosTotal(importe, 7);
            if (texto)
                CargaOtrosTributosFiscal(QStringLiteral("Perc.IB: "), QStringLiteral("O"), *texto, QString(),
                                         7);
        });
    }

    void descuento(Camino camino)
    {
        if (!m_r.ok || m_c.Descuento <= Moneda())
            return;
        m_c.Descuento = redondeoDos(m_c.Descuento);
        const int enteros = UsaDllFiscal() ? 10 : camino == Camino::NotaCredito ? 9 : 7;
        const std::int32_t opcion = std::int32_t(Valor::Val(m_r.UltimaAlicuota));
        const std::vector<std::pair<QString, Moneda>> partes = descuentoPorTasa();
        if (camino == Camino::Ticket) {
            if (partes.size() < 2) {
                pago(Camino::Ticket, QStringLiteral("Descuento"), m_c.Descuento, enteros, QStringLiteral("D"),
                     opcion, QStringLiteral("TK"));
                return;
            }
            for (const auto &[tasa, parte] : partes)
                pago(Camino::Ticket, QStringLiteral("Descuento"), parte, enteros, QStringLiteral("D"),
                     std::int32_t(Valor::Val(tasa)), QStringLiteral("TK"));
            return;
        }
        if (UsaDllFiscal() || partes.empty()) {
            pago(Camino::Factura, QStringLiteral(" Descuento "), m_c.Descuento, enteros, QStringLiteral("D"),
                 opcion, camino == Camino::NotaCredito ? QStringLiteral("NC") : QStringLiteral("TKFC"));
            return;
        }
        // On the control, a ticket-invoice's or credit note's discount is an item line taken back
        // at each rate (the Python driver's addAdditional): without VAT on an A document (as the
        // discount comes), with it on the others; the printer takes that rate's VAT down with it.
        for (const auto &[tasa, parte] : partes) {
            if (!m_r.ok)
                return;
            const std::optional<QString> digitos = digitosTotal(parte, 7);
            if (!digitos) {
                m_r.ok = false;
                return;
            }
            const QStringList textos{QStringLiteral("Descuento"),
                                     QStringLiteral("1000"),
                                     *digitos,
                                     tasa,
                                     QStringLiteral("R"),
                                     QString(),
                                     QString(),
                                     QString(),
                                     QString(),
                                     QString(),
                                     RecargoIvaFiscal(m_r),
                                     QString()};
            enviar([&] { return control().SendInvoiceItem(textos); });
        }
    }

    // The general discount shared among the rates of the items by their amounts (the last
    // takes the cents left), so that each rate's VAT goes down by its part as the program's totals
    // have it; none when no item is at a rate.
    std::vector<std::pair<QString, Moneda>> descuentoPorTasa() const
    {
        std::vector<std::pair<QString, Moneda>> tasas;
        Moneda bruto;
        for (const auto &[tasa, importe] : m_r.BrutoPorTasa)
            if (importe > Moneda() && Valor::Val(tasa) > 0) {
                tasas.emplace_back(tasa, importe);
                bruto += importe;
            }
        Moneda resto = m_c.Descuento;
        for (std::size_t i = 0; i < tasas.size(); ++i) {
            const Moneda parte =
                i + 1 == tasas.size()
                    ? resto
                    : redondeoDos(Moneda::desdeDouble(m_c.Descuento.aDouble() * tasas[i].second.aDouble() /
                                                      bruto.aDouble()));
            resto -= parte;
            tasas[i].second = parte;
        }
        std::erase_if(tasas, [](const auto &t) { return t.second <= Moneda(); });
        return tasas;
    }

    // The payments in cash, cheques and card of the request.
    void pagos(Camino camino, const QString &efectivo, int enteros)
    {
        if (m_c.Efectivo > Moneda())
            pago(camino, efectivo, m_c.Efectivo, enteros, QStringLiteral("T"), 0, QString());
        if (m_c.Cheques > Moneda())
            pago(camino, QStringLiteral("Cheques "), m_c.Cheques, enteros, QStringLiteral("T"), 0, QString());
        if (m_c.Tarjetas > Moneda() && m_r.ok) {
            if (m_c.NombreTarjeta.isEmpty())
                m_c.NombreTarjeta = Tarjeta;
            pago(camino, m_c.NombreTarjeta, m_c.Tarjetas, enteros, QStringLiteral("T"), 0, QString());
        }
    }

    // The control's subtotal of the road against the stored total; a lower printer subtotal adjusts
    // the stored amounts to it, a higher one is corrected with a discount line (on a ticket too: a
    // discount of the document that its items do not carry, those of the tabs, would otherwise
    // leave the ticket above the document's total).
    void subtotal(Camino camino)
    {
        const auto pedir = [&] {
            enviar([&] {
                return camino == Camino::Ticket
                           ? SubtotalTicketFiscal(QStringLiteral("P"), QStringLiteral("SubTotal"))
                           : SubtotalDeFacturaFiscal(QStringLiteral("P"), QStringLiteral("."));
            });
            leerSubtotal();
        };
        pedir();
        if (!m_r.ok)
            return;
        if (importeFilaTotal(m_r.Fila, "Importe") != m_r.SubtotalImpresora) {
            QList<QHash<QString, Valor>> filas;
            m_t.paso([&] {
                filas = LeeFilasFiscal(QStringLiteral("SELECT * FROM V_MV_CPTE ") + m_r.Filtro,
                                       m_r.ValoresFiltro);
            });
            if (filas.isEmpty())
                return;
            const Moneda importe = importeFilaTotal(filas.at(0), "Importe");
            if (m_r.SubtotalImpresora > importe) {
                const Moneda exceso = m_r.SubtotalImpresora - importe;
                if (exceso > Moneda(1)) {
                    if (camino == Camino::Factura)
                        pago(Camino::Factura, QStringLiteral("Descuento: "), exceso, 9, QStringLiteral("D"),
                             0, QString());
                    else
                        pago(Camino::Ticket, QStringLiteral("Descuento"), exceso, 7, QStringLiteral("D"),
                             std::int32_t(Valor::Val(m_r.UltimaAlicuota)), QStringLiteral("TK"));
                }
            } else if (importe > m_r.SubtotalImpresora) {
                m_r.DiferenciaRedondeo = importe - m_r.SubtotalImpresora;
                ajuste();
            } else {
                m_r.DiferenciaRedondeo = Moneda();
            }
        }
        pedir();
    }

    // The invoice road's balance line.
    void saldo()
    {
        if (!m_r.ok || !m_r.MuestraSaldoTK)
            return;
        QString linea;
        bool enviarLinea = false;
        m_t.paso([&] {
            const QString condicion = m_r.Fila.value(QStringLiteral("IDCOND_CPRA_VTA")).textoNoNulo().left(4);
            const auto condiciones = LeeFilasFiscal(
                QStringLiteral("SELECT CantidadDias FROM V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA = ?"),
                {Valor(condicion)});
            if (condiciones.isEmpty() || importeFilaTotal(condiciones.at(0), "CantidadDias") <= Moneda())
                return;
            const auto saldos =
                LeeFilasFiscal(QStringLiteral("SELECT * FROM VE_SALDOSCTA WHERE CUENTA = ?"),
                               {Valor(m_r.Fila.value(QStringLiteral("CUENTA")).textoNoNulo())});
            linea = saldos.isEmpty() ? QStringLiteral("SALDO 00.00")
                                     : QStringLiteral("SALDO ") +
                                           saldos.at(0).value(QStringLiteral("SALDO")).textoNoNulo();
            enviarLinea = true;
        });
        if (enviarLinea)
            enviar([&] {
                QString ceros = NueveCeros;
                return EnviaPagoFactura(linea, ceros, QStringLiteral("D"), 0, QStringLiteral("TKFC")) != 0;
            });
    }

private:
    // The printer subtotal from Respuesta5; an answer that is not digits fails the step.
    void leerSubtotal()
    {
        if (!m_r.ok)
            return;
        const std::optional<Moneda> importe = ImporteRespuestaFiscal(Respuesta(5));
        if (!importe) {
            m_r.ok = false;
            return;
        }
        m_r.SubtotalImpresora = *importe;
    }

    void ajuste();

    CorridaFiscal &m_r;
    ModGlobal::TrampaErrores &m_t;
    CierreFiscal &m_c;
};

// The rounding adjustment of a difference D: the stored header and the totals engine take the
// printer's total, its VAT on the first rate and its base.
void PasosCierre::ajuste()
{
    const Moneda d = m_r.DiferenciaRedondeo;
    if (d < Moneda::desdeCrudo(200)) {
        m_r.DiferenciaRedondeo = Moneda();
        return;
    }
    const std::optional<Moneda> total = ImporteRespuestaFiscal(Respuesta(5));
    const std::optional<Moneda> iva = ImporteRespuestaFiscal(Respuesta(6));
    const std::optional<Moneda> base = ImporteRespuestaFiscal(Respuesta(10));
    if (!total || !iva || !base) {
        m_r.ok = false;
        return;
    }
    TotalesImpresos &e = m_c.Totales;
    Moneda iva1 = *iva, iva2;
    if (e.iva2 > Moneda()) {
        iva1 = e.iva + (*iva - (e.iva + e.iva2 + e.iva3));
        iva2 = e.iva2;
    }
    Moneda noGravado, gravado;
    if (e.netoNoGravado > d) {
        noGravado = e.netoNoGravado - d;
        gravado = *base - noGravado;
    } else if (e.netoNoGravado <= Moneda()) {
        gravado = *base - d;
    } else {
        gravado = *base - (d - e.netoNoGravado);
    }
    const Moneda alicuota1 = e.alicuotaIva, alicuota2 = e.alicuotaIva2, alicuota3 = e.alicuotaIva3;
    const QString clave = m_r.ValoresFiltro.value(1).textoNoNulo();
    const QString tc = m_r.ValoresFiltro.value(0).textoNoNulo();
    // The header and its action row, together or not at all.
    QString falla;
    try {
        DB_Dll &db = gDB_Dll();
        ADODB::Connection &cn = db.gCnn();
        db.tomarFallaEnTransaccion();
        ADODB::Transaccion tx(cn);
        const std::optional<ErrorVB> accion =
            ModGlobal::RegistraAccionComprobante(tc, clave, QStringLiteral("0"), false, true, false,
                                                 QStringLiteral("ajuste x redondeo automatico"), QString());
        if (const std::optional<ErrorVB> e2 = db.tomarFallaEnTransaccion())
            throw *e2;
        if (accion)
            throw ErrorVB(accion->Number, accion->Description);
        QList<Valor> valores{
            Valor(*total),    Valor(gravado),      Valor(noGravado),         Valor(gravado + noGravado),
            Valor(iva1),      Valor(e.ivaRecargo), Valor(e.impuestoInterno), Valor(alicuota1),
            Valor(alicuota2), Valor(alicuota3),    Valor(Moneda()),          Valor(iva2)};
        valores += m_r.ValoresFiltro;
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET Importe = ?, NetoGravado = ?, NetoNoGravado = ?, "
                                  "Importe_S_IVa = ?, ImporteIVA = ?, ImporteIVArec = ?, "
                                  "ImporteImpuestosInternos = ?, AlicIVA = ?, AlicIVA2 = ?, AlicIVA3 = ?, "
                                  "AlicIVA4 = ?, ImporteIVA2 = ?") +
                       m_r.Filtro,
                   valores);
        tx.commit();
    } catch (const ErrorVB &error) {
        falla = error.Description;
    }
    if (!falla.isEmpty()) {
        Dialogos::MsgBox(falla, vbOKOnly);
        return;
    }
    m_c.Ajuste = QStringLiteral("AJUSTARIMPORTES");
    e.total = *total;
    e.netoGravado = gravado;
    e.netoNoGravado = noGravado;
    e.iva = iva1;
    e.iva2 = iva2;
}

} // namespace

std::optional<Moneda> ImporteRespuestaFiscal(const QString &campo)
{
    QString texto = campo.trimmed();
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);
    if (texto.size() < 3 || texto.size() > 12 || !Textos::todoDigitos(texto))
        return std::nullopt;
    const Moneda importe = Moneda::desdeCrudo(texto.toLongLong() * 100);
    return negativo ? -importe : importe;
}

void LineaVendedorFiscal(CorridaFiscal &r)
{
    if (ModGlobal::Cfg(QStringLiteral("PFVendedor"))
            .trimmed()
            .compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0) {
        r.LineaVendedor = QStringLiteral("Gracias por su Compra");
        return;
    }
    const QString codigo = r.Fila.value(QStringLiteral("IDVENDEDOR")).textoNoNulo().trimmed();
    const QString nombre = gDB_Dll()
                               .DatosTabla(QStringLiteral("v_ta_vendedores"), codigo,
                                           QStringLiteral("nombre"), QStringLiteral("idvendedor"))
                               .textoNoNulo();
    r.LineaVendedor = ToziJix2::CortaTexto(codigo + u' ' + nombre, 21);
    if (r.LineaVendedor.trimmed().isEmpty())
        r.LineaVendedor = QStringLiteral("GRACIAS POR SU COMPRA");
}

void TotalesFiscal(CorridaFiscal &r, ModGlobal::TrampaErrores &t, CierreFiscal &c, bool &HayError,
                   std::int16_t &HayError2)
{
    PasosCierre road(r, t, c);
    const QString &clase = r.ClaseDocumento;
    const bool biblioteca = UsaDllFiscal();
    if (clase == u"G") {
        road.descuento(Camino::Ticket);
        if (!biblioteca && !r.LineaVendedor.isEmpty())
            road.enviar([&] {
                QString ceros = NueveCeros;
                return EnviaPagoTicket(r.LineaVendedor, ceros, QStringLiteral("D"), 0, QString());
            });
        r.DiferenciaRedondeo = Moneda();
        if (!biblioteca)
            road.subtotal(Camino::Ticket);
        road.pagos(Camino::Ticket,
                   c.NombreEfectivo.isEmpty() ? QStringLiteral("Efectivo ") : c.NombreEfectivo, 7);
        QString estado;
        road.cierre([&] { return CierraTicketFiscal(estado); });
        if (!r.ok && estado != u"B640" && !r.CierreSinConfirmar)
            Dialogos::MsgBox(QStringLiteral("APARENTEMENTE NO SE REALIZÓ EL CIERRE Z DEL DIA ANTERIOR\r\n"
                                            "RECUERDE REALIZAR EL CIERRE"),
                             vbInformation, QStringLiteral("ATENCION"));
    } else if (clase == u"E") {
        road.cierre([&] {
            return CierraFacturaFiscal(clase, r.LetraFactura, QStringLiteral("Gracias por su compra"));
        });
    } else if (clase == u"N" || clase == u"M") {
        road.percepcion(false);
        road.descuento(Camino::NotaCredito);
        road.pagos(Camino::Ticket, QStringLiteral("Efectivo "), 7);
        road.cierre([&] { return CierraFacturaFiscal(clase, r.LetraFactura, QString()); });
    } else if (clase == u"F" || clase == u"D" || clase == u"T") {
        road.percepcion(true);
        road.descuento(Camino::Factura);
        r.DiferenciaRedondeo = Moneda();
        if (!biblioteca) {
            road.saldo();
            road.subtotal(Camino::Factura);
        }
        road.pagos(Camino::Factura, QStringLiteral("Efectivo "), 9);
        if (c.Efectivo + c.Cheques + c.Tarjetas == Moneda())
            road.pago(Camino::Factura, QStringLiteral("Cuenta Corriente"),
                      biblioteca ? Moneda() : r.SubtotalImpresora, 9, QStringLiteral("T"), 0, QString());
        if (!r.LineaVendedor.isEmpty())
            road.enviar([&] {
                QString ceros = NueveCeros;
                return EnviaPagoFactura(r.LineaVendedor, ceros, QStringLiteral("T"), 0, QString()) != 0;
            });
        road.cierre([&] { return CierraFacturaFiscal(clase, r.LetraFactura, QStringLiteral(".")); });
    } else {
        road.enviar([] { return CierraNoFiscal(); });
    }
    if (r.CierreSinConfirmar) {
        // Neither printed nor refused: nothing is cancelled, and the caller settles it later.
        HayError = true;
        HayError2 = -1;
        r.ok = false;
        return;
    }
    if (!r.ok && t.ok())
        BloqueErrorFiscal(r, HayError, HayError2);
}

} // namespace Rt_PrnFiscal
