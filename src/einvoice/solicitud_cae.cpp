#include "einvoice/solicitud_cae.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "document/servicios/tipos_documento.h"
#include "einvoice/codigos_afip.h"
#include "einvoice/conexion_afip.h"
#include "einvoice/registro_excepcion.h"
#include "einvoice/talonario_electronico.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/textos.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>
#include <optional>
#include <QCoreApplication>
#include <QFile>
#include <QMap>

namespace ModFacturacionElectronica {

namespace {

const QString FinLineaCae = QStringLiteral("\r\n");

void lineaCae(const QString &texto)
{
    VentanaMensajes().AgregaMensaje(texto);
}

QString montoCae(Moneda m)
{
    return ModGlobal::FmtMonedaPunto(Valor(m), 2);
}

// Two decimals, a half to the even digit.
Moneda dosDecimalesCae(Moneda m)
{
    return Moneda::desdeInvariante(montoCae(m));
}

bool sinVentanaCae(bool conBrenvo)
{
    return ProgramasSuite::esProgramaInformesDiferidos() || ModoAutomatico() ||
           (conBrenvo && ProgramasSuite::esProgramaBrenvo());
}

bool transaccionAbiertaCae()
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    return cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida());
}

// The service refused the request's token (its error 600).
bool tokenRechazado(const QStringList &errores)
{
    for (const QString &e : errores)
        if (e.startsWith(QLatin1String("600:")))
            return true;
    return false;
}

// The voucher the agency holds under the number this document asks for, when it is another one.
QString comprobanteAjeno(const ComprobanteAFIP &a)
{
    const QDate fecha = QDate::fromString(a.fecha.trimmed(), QStringLiteral("yyyyMMdd"));
    return QStringLiteral("AFIP ya tiene autorizado el comprobante tipo %1 %2-%3 del %4 por %5 %6 "
                          "(receptor %7, CAE %8), que no coincide con el que se está grabando. No se pidió "
                          "un nuevo CAE: verifique ese comprobante antes de volver a intentarlo.")
        .arg(a.tipo.trimmed())
        .arg(a.puntoVta.trimmed().toInt(), 4, 10, QChar(u'0'))
        .arg(a.numero.trimmed().toLongLong(), 8, 10, QChar(u'0'))
        .arg(fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : a.fecha.trimmed(),
             a.moneda.trimmed(), a.total.trimmed(), a.receptor.trimmed(), a.cae.trimmed());
}

// One run of the road: its first steps' state, its answer and its error trap.
// The agency's service a request goes to.
enum class ServicioCae { Local, Exportacion };

class Ruta {
public:
    Ruta(clsCpteElect &cpte, std::chrono::milliseconds limite)
        : m_cpte(cpte),
          m_trampa(QStringLiteral("Aviso al operador!!"),
                   [this](const ErrorVB &e, const std::optional<QString> &) { return fallo(e); })
    {
        m_r.plazo = std::chrono::steady_clock::now() + limite;
    }

    ResCpteEleC correr(const QString &UnidadNegocio, bool SoloConsulta)
    {
        IniciaSolicitudCAE(m_r, m_cpte, UnidadNegocio, SoloConsulta, m_trampa);
        if (m_trampa.abandonada())
            return abandono();
        if (m_r.conectado) {
            if (SoloConsulta)
                numeracion(gExportacion ? ServicioCae::Exportacion : ServicioCae::Local, UnidadNegocio);
            else if (gExportacion)
                exportacion();
            else
                comprobante();
            if (m_trampa.abandonada())
                return abandono();
        }
        return finComun();
    }

private:
    ResCpteEleC &res() { return m_r.respuesta; }

    void paso(const std::function<void()> &accion)
    {
        if (!m_r.terminado)
            m_trampa.paso(accion);
    }

    WSFEv1 &wsfe()
    {
        if (!m_r.wsfe)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        return *m_r.wsfe;
    }

    WSFEXv1 &wsfex()
    {
        if (!m_r.wsfex)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        return *m_r.wsfex;
    }

    // A CUIT that does not validate ends the road with no CAE.
    void rechazaCuit()
    {
        m_r.termina(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
        res().Cae.clear();
        res().vtoCae.clear();
    }

    // The voucher's number must follow the agency's last: otherwise the last goes back in the
    // answer, the next is stored as the branch's last (for the deferred-report program too) and the
    // road ends. The agency's last being this very number means that an earlier request for this
    // document was granted and its answer lost (it came too late, or the save ended before its
    // commit): true, the road asks the agency for that voucher instead of a new one, and the book
    // stays as it is.
    bool verificaSiguiente(std::int32_t numero, std::int32_t ultimo)
    {
        if (numero == ultimo + 1)
            return false;
        if (numero > 0 && numero == ultimo) {
            lineaCae(QStringLiteral("AFIP ya autorizó el número ") + QString::number(numero) +
                     QStringLiteral(": se consulta ese comprobante"));
            return true;
        }
        const clsCpteElect &c = m_cpte;
        res().UltimoNumero = QString::number(ultimo);
        QString letra = c.Letra, script, aviso;
        ast::ActualizaUltimoNumero(c.TC, QStringLiteral("VADOZA"), c.Sucursal, QString::number(ultimo + 1),
                                   letra, false, script, false, false, &aviso);
        m_r.termina(QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
        return false;
    }

    // The voucher the agency already authorised under this number: its CAE and due date when it is
    // this document, else the road ends naming the one it holds.
    template <class Cliente> QString recuperado(Cliente &w)
    {
        const ComprobanteAFIP a = w.ConsultarFactura();
        if (!w.Excepcion.isEmpty()) {
            m_r.termina(w.Excepcion);
            return {};
        }
        if (!a.hallado) {
            m_r.termina(QStringLiteral("AFIP informa como último autorizado el número de este comprobante, "
                                       "pero no lo devuelve en la consulta. Vuelva a intentarlo."));
            return {};
        }
        if (!a.coincide) {
            m_r.termina(comprobanteAjeno(a));
            return {};
        }
        lineaCae(QStringLiteral("Se toma el CAE que AFIP ya había otorgado: ") + a.cae);
        w.vencimiento = a.vencimiento;
        return a.cae;
    }

    // The last authorised number of the export service, asked twice when it gives one; none is 0.
    std::int32_t ultimoExportacion(std::int16_t tipo, const QString &sucursal)
    {
        std::optional<std::int32_t> n = wsfex().GetLastCMP(tipo, sucursal);
        // The export service refuses a token with its error 1000.
        if (!n && wsfex().ErrCode.trimmed() == u"1000" && reingreso())
            n = wsfex().GetLastCMP(tipo, sucursal);
        if (n)
            n = wsfex().GetLastCMP(tipo, sucursal);
        return n.value_or(0);
    }

    // The export road, steps 19 to 33: the number, the export voucher with its items, and the CAE.
    // The component's failures inside the voucher are kept (the failure flag) so that every item is
    // still sent and the voucher requested; they are written to the road's log file.
    void exportacion()
    {
        clsCpteElect &c = m_cpte;
        std::int16_t tipo = 0;
        std::int32_t ultimo = 0, numero = 0;
        bool falla = false;
        QString documento, total, cotizacion, permiso, id, cae;
        // The first reason of a failure, for an outcome whose component reports no exception.
        QString motivo;
        auto anota = [&](const QString &razon) {
            falla = true;
            if (motivo.isEmpty())
                motivo = razon;
        };
        paso([&] { tipo = CodigoTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE); });
        paso([&] {
            ultimo = ultimoExportacion(tipo, c.Sucursal);
            lineaCae(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo));
        });
        paso([&] {
            RegistraExcepcion(wsfex());
            if (!wsfex().Excepcion.isEmpty())
                m_r.termina(wsfex().errMsg);
        });
        // 22. The customer's CUIT.
        paso([&] {
            documento = PrintWork::NumeroDocumentoAFIP(c.nroDocCliente);
            if (CodigoTipoDocAFIP(c.tipoDocCliente) == 80 &&
                !ModGlobal::ValidaCuit(documento, c.tipoDocCliente)) {
                rechazaCuit();
            }
        });
        // 23. The number: the one after the agency's last, also in the deferred-report program.
        paso([&] { numero = Valor(c.Numero).CLng(); });
        bool recuperar = false;
        paso([&] { recuperar = verificaSiguiente(numero, ultimo); });
        // 24. to 26. The voucher's header.
        paso([&] {
            total = montoCae(c.importeTotal);
            cotizacion = ModGlobal::FmtMonedaPunto(Valor(c.cotizacionMonedaAFIP), 2);
            lineaCae(QStringLiteral("Moneda: ") + c.idMonedaAFIP);
            lineaCae(QStringLiteral("Tipo de Cambio: ") + cotizacion);
            // The service requires the destination country and the CUIT of the customer's country,
            // which the customer's record holds.
            QStringList faltan;
            if (c.paisDestino <= Moneda())
                faltan << QStringLiteral("el país de destino (código de AFIP)");
            if (c.cuitPaisCliente.trimmed().isEmpty() || Valor::Val(c.cuitPaisCliente) <= 0)
                faltan << QStringLiteral("la CUIT que AFIP asigna a su país");
            if (!faltan.isEmpty()) {
                m_r.termina(QStringLiteral("Al cliente le falta para la factura de exportación ") +
                            faltan.join(QStringLiteral(" y ")) + QStringLiteral(": complételo en su ficha"));
                return;
            }
            permiso = QStringLiteral("N");
            if (tipo == 20 || tipo == 21 || c.tipoExportacion == Moneda(2) || c.tipoExportacion == Moneda(4))
                permiso.clear();
        });
        paso([&] {
            QString pago;
            if (!c.fechaPagoExportacion.isEmpty())
                pago = Valor(c.fechaPagoExportacion).CDate().toString(QStringLiteral("yyyyMMdd"));
            wsfex().CrearFactura(tipo, c.Sucursal, numero, c.fechaComprobante, total, c.tipoExportacion,
                                 permiso, c.paisDestino, c.NombreCliente, c.cuitPaisCliente,
                                 c.domicilioCliente, c.idImpositivo, c.idMonedaAFIP, cotizacion,
                                 QStringLiteral("Sin Observaciones"), QStringLiteral("Sin Observaciones"),
                                 QStringLiteral("Efectivo"), c.incoterm, 1,
                                 DescripcionIncotermsAFIP(c.incoterm), pago);
        });
        // 27. The items: every item ended by "@", seven fields each (the fourth and fifth change
        // places); a text after the last "@" is no item.
        paso([&] { wsfex().LanzarExcepciones = false; });
        if (!c.itemsFactura.isEmpty()) {
            const QStringList piezas = c.itemsFactura.split(u'@');
            for (qsizetype i = 0; i + 1 < piezas.size(); ++i)
                paso([&] {
                    const QStringList f = piezas.at(i).split(u'|');
                    if (f.size() < 7)
                        throw ErrorVB(ErroresVB::SubscriptOutOfRange,
                                      QStringLiteral("El item %1 de la factura no tiene sus siete datos: %2")
                                          .arg(i + 1)
                                          .arg(piezas.at(i)));
                    wsfex().AgregarItem(f[0], f[1], f[2], CodigoUnidadAFIP(f[4]), f[3], f[5], f[6]);
                    if (!wsfex().Excepcion.isEmpty()) {
                        anota(wsfex().Excepcion);
                        GrabaLog(m_r.archivoLog, wsfex().Traceback, false);
                        lineaCae(wsfex().Traceback);
                    }
                });
        }
        // 28. The associated voucher (none for an export invoice).
        paso([&] {
            if (c.TCAplicacion.trimmed().isEmpty() || tipo == 19)
                return;
            const std::int16_t asociado = CodigoTipoCpteAFIP(c.TCAplicacion, c.Letra, c.pEsMiPyMEsFCE);
            const QString cuit = tipo == 20 || tipo == 21 ? m_r.cuitElegido : documento;
            wsfex().AgregarCmpAsoc(asociado, c.SucursalAplicacion, c.NumeroAplicacion, cuit);
        });
        // 29. The named field: paid in the voucher's own foreign currency (the export service has
        // no receiver's VAT condition).
        paso([&] {
            if (!Textos::igual(c.idMonedaAFIP, "PES"))
                wsfex().EstablecerCampoFactura(QStringLiteral("cancela_misma_moneda_ext"),
                                               QStringLiteral("S"));
        });
        // 30. and 31. The request under the next identifier.
        paso([&] {
            if (recuperar)
                return;
            const std::optional<std::int64_t> ultimoId = wsfex().GetLastID();
            if (!ultimoId && !wsfex().Excepcion.isEmpty()) {
                anota(wsfex().Excepcion);
                GrabaLog(m_r.archivoLog, wsfex().Traceback, false);
                lineaCae(wsfex().Traceback);
            }
            id = QString::number(ultimoId.value_or(0) + 1);
        });
        paso([&] {
            if (recuperar) {
                cae = recuperado(wsfex());
                if (!cae.isEmpty())
                    wsfex().Resultado = QStringLiteral("A");
                return;
            }
            lineaCae(QStringLiteral("Solicitando Cae"));
            cae = wsfex().Authorize(id.toLongLong());
            lineaCae(QStringLiteral("Verificando"));
        });
        // 32. The answer.
        paso([&] {
            WSFEXv1 &w = wsfex();
            if (!w.Excepcion.isEmpty()) {
                GrabaLog(m_r.archivoLog, w.Traceback, false);
                anota(w.Excepcion);
                lineaCae(w.Traceback);
            }
            if (w.ErrCode != u"0" && !w.errMsg.isEmpty()) {
                const QString error = QStringLiteral("Error de AFIP : ") + w.errMsg;
                anota(error);
                GrabaLog(m_r.archivoLog, w.errMsg, false);
                lineaCae(error);
            }
            if (!Textos::igual(w.Resultado, "A") || cae.isEmpty()) {
                const QString rechazo =
                    QStringLiteral("No se asignó CAE (Rechazado). Observación (motivos): ") + w.Obs;
                anota(rechazo);
                lineaCae(rechazo);
            } else if (!w.Obs.isEmpty() && w.Obs != u"00") {
                lineaCae(QStringLiteral("Se asignó CAE pero con advertencias. Observación (motivos): ") +
                         w.Obs);
            }
        });
        // 33. The outcome.
        paso([&] {
            WSFEXv1 &w = wsfex();
            w.LanzarExcepciones = true;
            if (falla)
                return m_r.termina(w.Excepcion.isEmpty() ? motivo : w.Excepcion);
            lineaCae(QStringLiteral("CAE Obtenido: ") + cae);
            if (cae.isEmpty()) {
                lineaCae(QStringLiteral("REQ:") + SinCredenciales(w.XMLRequest));
                lineaCae(QStringLiteral("RESP:") + w.XMLResponse);
                return;
            }
            if (versionDesde(w.Version, QStringLiteral("1.06a")))
                w.AnalizarXml(QStringLiteral("XmlResponse"));
            res().success = true;
            res().Mensaje.clear();
            res().Cae = cae;
            res().vtoCae = w.vencimiento;
        });
    }

    // The component's version text at or after another, compared as texts without regard to case.
    static bool versionDesde(const QString &version, const QString &desde)
    {
        return version.compare(desde, Qt::CaseInsensitive) >= 0;
    }

    // Steps 19 to 35: the number, the voucher and the CAE.
    void comprobante()
    {
        clsCpteElect &c = m_cpte;
        std::int16_t tipo = 0, codigoDoc = 0;
        std::int32_t ultimo = 0, numero = 0;
        QString documento;
        paso([&] { tipo = CodigoTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE); });
        paso([&] {
            std::optional<std::int32_t> n = wsfe().CompUltimoAutorizado(tipo, c.Sucursal);
            if (!n && tokenRechazado(wsfe().ERRORES) && reingreso())
                n = wsfe().CompUltimoAutorizado(tipo, c.Sucursal);
            ultimo = n.value_or(0);
            lineaCae(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo));
        });
        paso([&] {
            RegistraExcepcion(wsfe());
            if (!wsfe().Excepcion.isEmpty())
                m_r.termina(wsfe().Excepcion);
        });
        paso([&] { errores(); });
        // 23. The customer's document.
        paso([&] {
            // The voucher's QR code names the same receiver (PrintWork::ReceptorComprobanteAFIP).
            const PrintWork::ReceptorAFIP receptor =
                PrintWork::ReceptorComprobanteAFIP(CodigoTipoDocAFIP(c.tipoDocCliente), c.nroDocCliente);
            documento = receptor.nroDoc;
            codigoDoc = receptor.tipoDoc;
        });
        paso([&] {
            if (codigoDoc == 80 && !ModGlobal::ValidaCuit(documento, c.tipoDocCliente)) {
                rechazaCuit();
            }
        });
        // 25. The number: the one after the agency's last, also in the deferred-report program.
        paso([&] { numero = Valor(c.Numero).CLng(); });
        bool recuperar = false;
        paso([&] { recuperar = verificaSiguiente(numero, ultimo); });
        // 26. and 27. The voucher.
        paso([&] {
            const bool letraC = Textos::igual(c.Letra, "C");
            const QString total = montoCae(c.importeTotal);
            // A C discriminates nothing: its whole net goes as the taxed one.
            const QString noGravado = letraC ? QStringLiteral("0") : montoCae(c.importeNetoNoGravado);
            const QString gravado =
                montoCae(letraC ? c.importeNetoNoGravado + c.importeOperacionesExentas + c.importeNetoGravado
                                : c.importeNetoGravado);
            const QString iva = montoCae(c.importeIva1 + c.importeIva2 + c.importeIva3 + c.importeIva4);
            const QString tributos =
                montoCae(c.importeImpuestosInternos + c.importeImpuestoCombustibles + c.importePercepciones +
                         c.importePercepcionesIVA + c.importePercepcionesElegible);
            const QString exento = letraC ? QStringLiteral("0") : montoCae(c.importeOperacionesExentas);
            // The agency refuses a receiver's condition it does not know and a total that is not
            // the sum of its parts: neither is sent.
            const QString condicion = CondicionIvaReceptorConocida(c.CondIVACliente);
            if (condicion.isEmpty()) {
                m_r.termina(QStringLiteral("La condición frente al IVA del cliente (%1) no tiene equivalente "
                                           "en AFIP: corríjala en la ficha del cliente")
                                .arg(c.CondIVACliente.trimmed().isEmpty() ? QStringLiteral("sin informar")
                                                                          : c.CondIVACliente.trimmed()));
                return;
            }
            // Nor a condition the agency does not take on this class of voucher (a customer abroad
            // on an A, where the book of the point of sale has no letter E).
            if (!CondicionReceptorDeLaClase(tipo, condicion)) {
                QString texto =
                    QStringLiteral("La condición frente al IVA del cliente (%1) no corresponde a un "
                                   "comprobante %2 y AFIP lo rechazaría: ")
                        .arg(c.CondIVACliente.trimmed(), c.Letra.trimmed());
                texto +=
                    Valor::Val(c.CondIVACliente) == 7
                        ? QStringLiteral("al cliente del exterior le corresponde la factura de exportación "
                                         "(letra E), que el talonario del punto de venta %1 no tiene")
                              .arg(c.Sucursal.trimmed())
                        : QStringLiteral("corrija la condición en la ficha del cliente");
                m_r.termina(texto);
                return;
            }
            const QString descuadre = DescuadreImportes(total, noGravado, gravado, exento, tributos, iva);
            if (!descuadre.isEmpty()) {
                m_r.termina(descuadre);
                return;
            }
            const QString cotizacion = ModGlobal::FmtMonedaPunto(Valor(c.cotizacionMonedaAFIP), 2);
            lineaCae(QStringLiteral("Moneda: ") + c.idMonedaAFIP);
            lineaCae(QStringLiteral("Tipo de Cambio: ") + cotizacion);
            wsfe().CrearFactura(c.concepto, codigoDoc, documento, tipo, c.Sucursal, numero, numero, total,
                                noGravado, gravado, iva, tributos, exento, c.fechaComprobante,
                                c.fechaVencimientoPago, c.fechaServicioDesde, c.fechaServicioHasta,
                                c.idMonedaAFIP, cotizacion, 0);
        });
        paso([&] { asociado(); });
        paso([&] { opcionales(tipo); });
        ivas();
        tributos();
        // 33. The named fields.
        paso([&] {
            if (!Textos::igual(c.idMonedaAFIP, "PES"))
                wsfe().EstablecerCampoFactura(QStringLiteral("cancela_misma_moneda_ext"),
                                              QStringLiteral("S"));
            wsfe().EstablecerCampoFactura(QStringLiteral("condicion_iva_receptor_id"),
                                          CondicionIvaReceptorConocida(c.CondIVACliente));
        });
        // 34. The request.
        QString cae;
        paso([&] {
            wsfe().Reprocesar = true;
            lineaCae(QStringLiteral("Solicitando Cae"));
        });
        paso([&] {
            if (recuperar) {
                cae = recuperado(wsfe());
                return;
            }
            cae = wsfe().CAESolicitar();
            if (cae.isEmpty() && tokenRechazado(wsfe().ERRORES) && reingreso())
                cae = wsfe().CAESolicitar();
        });
        paso([&] {
            lineaCae(QStringLiteral("Verificando"));
            for (const QString &e : wsfe().ERRORES)
                lineaCae(e);
            lineaCae(QStringLiteral("CAE Obtenido: ") + cae);
        });
        paso([&] { resultado(cae); });
    }

    // The numbering check on a service: at each electronic point of sale the last number of every
    // letter of the invoices and notes, then their books and the receipts' books. On the domestic
    // service the point of sale is registered first, a query that fails stops the check with its text
    // before any book of that point of sale is written, and the books are the business unit's. The
    // export service writes each type's book after its letters, and a check that found no number
    // ends the road.
    void numeracion(ServicioCae servicio, const QString &UnidadNegocio)
    {
        const bool exportacion = servicio == ServicioCae::Exportacion;
        const QString unidad = exportacion ? QString() : UnidadNegocio;
        const struct {
            const char *ajuste;
            bool mipyme;
        } puntos[] = {{"PV_eFacturaCredito", true}, {"PV_EFACTURA", false},  {"PV_EFACTURA1", false},
                      {"PV_EFACTURA2", false},      {"PV_EFACTURA3", false}, {"PV_EFACTURA4", false}};
        const char *const tipos[] = {"FC", "NC", "ND"};
        const char *const letras[] = {"A", "B", "M", "C"};
        for (const auto &p : puntos) {
            QString sucursal;
            paso([&] {
                m_cpte.pEsMiPyMEsFCE = p.mipyme;
                sucursal = ModGlobal::Cfg(QString::fromLatin1(p.ajuste));
            });
            if (m_r.terminado || m_trampa.abandonada())
                return;
            if (sucursal.trimmed().isEmpty())
                continue;
            if (!exportacion)
                paso([&] { PuntoDeVentaElectronico(sucursal); });
            QMap<QString, QString> ultimos; // type + letter
            auto libro = [&](const char *tipo) {
                paso([&] {
                    const QString tc = QString::fromLatin1(tipo);
                    ActualizaTalonarioElectronico(tc, sucursal, unidad, ultimos.value(tc + u'A'),
                                                  ultimos.value(tc + u'B'), ultimos.value(tc + u'C'),
                                                  ultimos.value(tc + u'M'), QString(), false);
                });
            };
            for (const char *tipo : tipos) {
                for (const char *letra : letras)
                    paso([&] {
                        const QString tc = QString::fromLatin1(tipo), l = QString::fromLatin1(letra);
                        const std::int16_t codigo = CodigoTipoCpteAFIP(tc, l, m_cpte.pEsMiPyMEsFCE);
                        const std::optional<std::int32_t> n = ultimoAutorizado(servicio, codigo, sucursal);
                        if (!n)
                            return;
                        const QString numero = QString::number(*n);
                        lineaCae(QStringLiteral("Ultimo Comprobante: ") + numero + QStringLiteral(" Suc: ") +
                                 sucursal + QStringLiteral(" Letra ") + l + QStringLiteral(" TC: ") + tc);
                        res().success = true;
                        res().UltimoNumero = numero;
                        ultimos[tc + l] = numero;
                    });
                if (exportacion) {
                    if (m_trampa.abandonada())
                        return;
                    libro(tipo);
                }
            }
            if (!exportacion) {
                if (m_r.terminado || m_trampa.abandonada())
                    return;
                for (const char *tipo : tipos)
                    libro(tipo);
            }
            for (const char *tipo : {"CBCT", "CBFP"})
                paso([&] {
                    const QString cero = QStringLiteral("0");
                    ActualizaTalonarioElectronico(QString::fromLatin1(tipo), sucursal, unidad, cero, cero,
                                                  cero, cero, cero, true);
                });
        }
        if (exportacion && !res().success && res().Mensaje.isEmpty())
            m_r.termina(QString());
    }

    // The last number the service authorised for a type at a point of sale. A token the agency no
    // longer takes gets one new login, as for a voucher. The domestic service's failure ends the road
    // with its text (none then); the export service's gives 0.
    std::optional<std::int32_t> ultimoAutorizado(ServicioCae servicio, std::int16_t codigo,
                                                 const QString &sucursal)
    {
        if (servicio == ServicioCae::Exportacion)
            return ultimoExportacion(codigo, sucursal);
        auto n = wsfe().CompUltimoAutorizado(codigo, sucursal);
        if (!n && tokenRechazado(wsfe().ERRORES) && reingreso())
            n = wsfe().CompUltimoAutorizado(codigo, sucursal);
        if (!n) {
            RegistraExcepcion(wsfe());
            m_r.termina(wsfe().Excepcion);
        }
        return n;
    }

    // A token the agency refused: one new login per request.
    bool reingreso()
    {
        if (m_reingresado)
            return false;
        m_reingresado = true;
        return ReingresaTicket(m_r);
    }

    // Steps 22 and 35.1: the service's errors, each a line; any ends the road.
    void errores()
    {
        const QStringList lista = wsfe().ERRORES;
        for (const QString &e : lista)
            lineaCae(e);
        if (!lista.isEmpty())
            m_r.termina(wsfe().Excepcion);
    }

    // 28. The associated voucher.
    void asociado()
    {
        const clsCpteElect &c = m_cpte;
        if (c.TCAplicacion.trimmed().isEmpty())
            return;
        const std::int16_t tipo = CodigoTipoCpteAFIP(c.TCAplicacion, c.Letra, c.pEsMiPyMEsFCE);
        if (tipo == 201) {
            wsfe().AgregarCmpAsoc(tipo, c.SucursalAplicacion, c.NumeroAplicacion, m_r.cuit,
                                  c.FechaAplicacion);
            return;
        }
        if (m_r.cuit.size() > 11) {
            m_r.cuit = QString::number(Valor::Val(m_r.cuit), 'f', 0);
            if (m_r.cuit.size() > 11)
                m_r.cuit = m_r.cuit.left(11);
        }
        wsfe().AgregarCmpAsoc(tipo, c.SucursalAplicacion, c.NumeroAplicacion, m_r.cuit);
    }

    // 29. The MiPyME optional data.
    void opcionales(std::int16_t tipo)
    {
        const clsCpteElect &c = m_cpte;
        if (!c.pEsMiPyMEsFCE)
            return;
        if (!c.CbuEmisor.trimmed().isEmpty())
            wsfe().AgregarOpcional(2101, c.CbuEmisor);
        if (!c.CbuAliasEmisor.trimmed().isEmpty())
            wsfe().AgregarOpcional(2102, c.CbuAliasEmisor);
        if (tipo == 203 || tipo == 208 || tipo == 213)
            wsfe().AgregarOpcional(22,
                                   c.AplicacionMiPymeRechazado ? QStringLiteral("S") : QStringLiteral("N"));
        if (tipo == 201 || tipo == 206 || tipo == 211) {
            lineaCae(QStringLiteral("Sistema de Transmision MiPymeFCE = '") +
                     c.SistemaDeTransmisionMiPymeFCE + u'\'');
            wsfe().AgregarOpcional(27, c.SistemaDeTransmisionMiPymeFCE.trimmed());
        }
    }

    // 30. and 31. The VAT lines, each slot a step of its own.
    void ivas()
    {
        const clsCpteElect &c = m_cpte;
        const struct {
            Moneda base, iva, alicuota;
        } tasas[] = {{c.importeNetoGravadoBI1, c.importeIva1, c.AlicIva1},
                     {c.importeNetoGravadoBI2, c.importeIva2, c.AlicIva2},
                     {c.importeNetoGravadoBI3, c.importeIva3, c.AlicIva3},
                     {c.importeNetoGravadoBI4, c.importeIva4, c.AlicIva4}};
        int n = 0;
        for (const auto &s : tasas) {
            ++n;
            if (s.iva == Moneda())
                continue;
            paso([&] {
                lineaCae(QStringLiteral("Agregando tasa de IVA ") + QString::number(n));
                wsfe().AgregarIva(CodigoAlicuotaIvaAFIP(s.alicuota.aDouble()), dosDecimalesCae(s.base),
                                  s.iva);
            });
        }
        paso([&] {
            if (c.importeIva1 + c.importeIva2 + c.importeIva3 + c.importeIva4 == Moneda() &&
                c.importeNetoGravado > Moneda() && !Textos::igual(c.Letra, "C"))
                wsfe().AgregarIva(CodigoAlicuotaIvaAFIP(0.0), dosDecimalesCae(c.importeNetoGravado),
                                  c.importeIva4);
        });
    }

    // 32. The other taxes, each a step of its own.
    void tributos()
    {
        const clsCpteElect &c = m_cpte;
        const struct {
            Moneda importe;
            const char *mensaje;
            std::int16_t id;
            const char *descripcion;
        } tabla[] = {
            {c.importeImpuestosInternos, "Agregando Impuestos Internos", TributoAFIP::ImpuestosInternos,
             "IMPUESTOS INTERNOS"},
            {c.importeImpuestoCombustibles, "Agregando Impuesto a los Combustibles",
             TributoAFIP::ImpuestosNacionales, "IMPUESTO A LOS COMBUSTIBLES"},
            {c.importePercepcionesIVA, "Agregando Percepciones", TributoAFIP::PercepcionIva,
             "PERCEP IVA rg 5329"},
            {c.importePercepciones, "Agregando Percepciones", TributoAFIP::PercepcionIngresosBrutos,
             "PERCEP IIBB PCIA DE BS AS"},
            {c.importePercepcionesElegible, "Agregando Percepciones (Elegible)",
             TributoAFIP::PercepcionIngresosBrutos, "PERCEP IIBB C.A.B.A."},
        };
        for (const auto &t : tabla) {
            if (t.importe == Moneda())
                continue;
            paso([&] {
                lineaCae(QString::fromLatin1(t.mensaje));
                // A taxed amount of zero raises the division's error 11.
                const double alicuota =
                    dosDecimalesCae(Moneda::desdeDouble(100.0 * (t.importe / c.importeNetoGravado)))
                        .aDouble();
                wsfe().AgregarTributo(t.id, QString::fromLatin1(t.descripcion), c.importeNetoGravado,
                                      alicuota, t.importe);
            });
        }
    }

    // 35. The outcome.
    void resultado(const QString &cae)
    {
        WSFEv1 &w = wsfe();
        if (!w.ERRORES.isEmpty())
            return m_r.termina(w.Excepcion);
        RegistraExcepcion(w);
        if (!w.Excepcion.isEmpty()) {
            lineaCae(QStringLiteral("LISTANDO EXCEPCIONES"));
            return m_r.termina(w.Excepcion);
        }
        if (!cae.isEmpty()) {
            res().success = true;
            res().Mensaje.clear();
            res().Cae = cae;
            res().vtoCae = w.vencimiento;
            return;
        }
        // The request as shown carries no token or sign.
        lineaCae(QStringLiteral("REQ:") + SinCredenciales(w.XMLRequest));
        lineaCae(QStringLiteral("RESP:") + w.XMLResponse);
        const QString rechazo = ValorTagXML(w.XMLResponse, QStringLiteral("<Msg>"), QStringLiteral("</Msg>"));
        if (Textos::igual(w.Resultado, "R") && !rechazo.isEmpty()) {
            m_r.termina(rechazo);
            res().Cae.clear();
            res().vtoCae.clear();
        }
    }

    // 36. The common end.
    ResCpteEleC finComun()
    {
        if (res().success) {
            DescargaVentanaMensajes();
            res().DetalleError.clear();
            return res();
        }
        VentanaMensajesFE &v = VentanaMensajes();
        v.AgregaMensaje(QStringLiteral("* ERROR: ") + res().Mensaje);
        v.MostrarCerrar();
        res().DetalleError = v.Texto();
        return res();
    }

    // The road left after an error: the operator's Abort gives no answer (an empty one); inside a
    // transaction the road ended without asking, with the error's text.
    ResCpteEleC abandono()
    {
        if (m_sinDialogo)
            return res();
        return ResCpteEleC();
    }

    // A run-time error of any step.
    int fallo(const ErrorVB &e)
    {
        if (e.Number == 402)
            return vbIgnore;
        VentanaMensajesFE &v = VentanaMensajes();
        const bool enTransaccion = transaccionAbiertaCae();
        if (sinVentanaCae(true)) {
            const QString texto =
                e.Description + FinLineaCae + QStringLiteral("* Verifique la ruta del certificado y clave") +
                FinLineaCae + QStringLiteral("* ") + m_r.certificado + QStringLiteral(" CLAVE ") + m_r.clave +
                FinLineaCae + QStringLiteral("* Verifique el CUIT ") + m_r.cuitElegido + FinLineaCae +
                QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *");
            if (!enTransaccion)
                MensajeTemporal(texto, 0, QStringLiteral("ATENCION"), 5);
            res().Mensaje = texto;
            v.FijaTexto(texto);
        } else {
            for (const QString &linea :
                 {e.Description, QString(53, u'*'),
                  QStringLiteral("* Verifique la ruta del certificado y clave"),
                  QStringLiteral("* ") + m_r.certificado, QStringLiteral("* ") + m_r.clave,
                  QStringLiteral("* Verifique si esta en modo Homologado o Produccion "),
                  QStringLiteral("* Verifique el CUIT ") + m_r.cuitElegido, QStringLiteral("* "),
                  QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")})
                v.AgregaMensaje(linea);
            v.MostrarCerrar();
            if (enTransaccion)
                res().Mensaje = e.Description;
        }
        res().success = false;
        res().DetalleError = v.Texto();
        if (enTransaccion) {
            // No dialog waits while the save holds its locks: the road ends with this answer.
            m_sinDialogo = true;
            return vbAbort;
        }
        return ModGlobal::ManejaError(e, ModGlobal::BotonesError, QStringLiteral("Aviso al operador!!"));
    }

    clsCpteElect &m_cpte;
    InicioSolicitud m_r;
    ModGlobal::TrampaErrores m_trampa;
    bool m_sinDialogo = false;
    bool m_reingresado = false;
};

} // namespace

bool EsComprobanteExportacion(const clsCpteElect &cpte)
{
    const std::int16_t tipo = CodigoTipoCpteAFIP(cpte.TC, cpte.Letra, cpte.pEsMiPyMEsFCE);
    return tipo >= 19 && tipo <= 21;
}

ResCpteEleC SolicitaCAE(clsCpteElect &cpte, const QString &UnidadNegocio, bool SoloConsulta,
                        std::chrono::milliseconds Limite)
{
    // The export switch, for this request: on for an export voucher.
    struct Interruptor {
        bool antes = gExportacion;
        ~Interruptor() { gExportacion = antes; }
    } interruptor;
    if (!SoloConsulta && EsComprobanteExportacion(cpte))
        gExportacion = true;
    Ruta ruta(cpte, Limite);
    return ruta.correr(UnidadNegocio, SoloConsulta);
}

QString AseguraTicketAcceso(clsCpteElect &cpte, const QString &UnidadNegocio)
{
    struct Interruptor {
        bool antes = gExportacion;
        ~Interruptor() { gExportacion = antes; }
    } interruptor;
    if (EsComprobanteExportacion(cpte))
        gExportacion = true;
    const bool habiaVentana = HayVentanaMensajes();
    InicioSolicitud r;
    r.soloTicket = true;
    r.plazo = std::chrono::steady_clock::now() + LimiteSolicitud;
    ModGlobal::TrampaErrores t(QStringLiteral("AseguraTicketAcceso"),
                               [](const ErrorVB &, const std::optional<QString> &) { return vbAbort; });
    IniciaSolicitudCAE(r, cpte, UnidadNegocio, false, t);
    if (!habiaVentana)
        DescargaVentanaMensajes();
    // The request reports any other failure; this one no request from here can mend.
    return r.sinClaveInstalacion ? r.respuesta.Mensaje : QString();
}

void GrabaLog(const QString &Archivo, const QString &Texto, bool Nuevo)
{
    if (Archivo.isEmpty())
        return;
    QFile f(Archivo);
    const bool existia = f.exists();
    if (!f.open(Nuevo ? QIODevice::WriteOnly | QIODevice::Truncate
                      : QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (!existia)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write((Texto + FinLineaCae).toUtf8());
    f.close();
    QCoreApplication::processEvents();
}

void VerificaNumeracionAFIP(QString &Tipo)
{
    clsCpteElect cpte;
    if (gExportacion)
        cpte.TC = Tipo;
    SolicitaCAE(cpte, ModGlobal::gUnidadNegocio, true);
}

} // namespace ModFacturacionElectronica
