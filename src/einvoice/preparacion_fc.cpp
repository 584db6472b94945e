#include "einvoice/preparacion_fc.h"

#include "db/db_dll.h"
#include "document/totales/modglobal_cotizacion.h"
#include "einvoice/codigos_afip.h"
#include "einvoice/conexion_afip.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <cmath>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <unistd.h>

namespace ModFacturacionElectronica {

namespace {

// A date as "YYYYMMDD"; "" for none.
QString aaaammdd(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// An amount to two decimals, a half to the even digit.
Moneda dosDecimalesFE(double valor)
{
    return Moneda::desdeInvariante(ModGlobal::FmtMonedaPunto(Valor(valor), 2));
}
Moneda dosDecimalesFE(Moneda valor)
{
    return Moneda::desdeInvariante(ModGlobal::FmtMonedaPunto(Valor(valor), 2));
}

// A "YYYYMMDD" date for a date column; NULL when the text is no such date.
// A date "YYYYMMDD" as the value to store; NULL when it is not a date.
Valor fechaFE(const QString &aaaammdd)
{
    const QDate d = QDate::fromString(aaaammdd.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!d.isValid())
        return Valor::Null();
    return Valor(QDateTime(d, QTime(0, 0)));
}

bool transaccionAbiertaFE()
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    return cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida());
}

// The request row, the CAE on the entry lines and the CBU and voucher type on the header, their
// values bound.
ADODB::Guion sentenciasFE(const clsCpteElect &c, const QString &IdComprobante, const QString &Cae,
                          const QString &VtoCae, const QString &CodigoBarra, bool CpteMiPyME)
{
    const QList<Valor> valores = {
        Valor(Cae),
        Valor(1),
        Valor(int(c.concepto)),
        Valor(c.TC),
        Valor(IdComprobante),
        Valor(int(CodigoTipoDocAFIP(c.tipoDocCliente))),
        Valor(c.nroDocCliente),
        Valor(int(CodigoTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE))),
        Valor(c.Sucursal.toInt()),
        Valor(c.Numero),
        Valor(c.Numero),
        Valor(c.importeTotal),
        Valor(c.importeNetoNoGravado),
        Valor(c.importeNetoGravado),
        Valor(c.importeTributos),
        Valor(c.importeImpuestosInternos),
        Valor(c.importeOperacionesExentas),
        Valor(c.fechaServicioDesde),
        Valor(c.fechaServicioHasta),
        Valor(c.fechaVencimientoPago),
        Valor(c.fechaComprobante),
        Valor(QStringLiteral("A")),
        Valor(QString()),
        Valor(Cae),
        Valor(QString()),
        fechaFE(VtoCae),
        Valor(CodigoBarra),
    };
    QString marcas = QStringLiteral("?");
    for (qsizetype i = 1; i < valores.size(); ++i)
        marcas += QStringLiteral(",?");
    ADODB::Guion g;
    g << ADODB::Sentencia{
        QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS "
                       "(IdRequerimiento,CantReg,Presta_Serv, TC, IdComprobante, Tipo_Doc, Nro_Doc,   "
                       "Tipo_Cpte , Punto_Vta  ,Cpte_Desde,Cpte_Hasta,Imp_Total,Imp_NoGrav,Imp_NetoGrav,"
                       "Imp_ImpuestoLiquidado,Imp_Impuestos_Rni,Imp_OPExentas,Fh_Serv_Desde,Fh_Serv_Hasta,"
                       "Fh_Vto,Fecha_Cpte,Resultado,Motivo,CAE,Error, VtoCAE, CodigoBarraCAE) VALUES (") +
            marcas + u')',
        valores};
    g << ADODB::Sentencia{
        QStringLiteral("UPDATE MV_ASIENTOS SET NROCAI=?, FHVTOCAI=? WHERE TC=? AND SUCURSAL=? "
                       "AND NUMERO=? AND LETRA=? "),
        {Valor(Cae), fechaFE(VtoCae), Valor(c.TC), Valor(c.Sucursal), Valor(c.Numero), Valor(c.Letra)}};
    g << ADODB::Sentencia{
        QStringLiteral("UPDATE V_MV_CPTE SET CBU_ALIAS=?, CodCpteAfip=? WHERE TC=? AND idcomprobante =? "),
        {Valor(c.CbuEmisor), Valor(int(CodigoTipoCpteAFIP(c.TC, c.Letra, CpteMiPyME))), Valor(c.TC),
         Valor(c.Sucursal + c.Numero + c.Letra)}};
    return g;
}

// The fields of the record of granted answers that tell a document apart.
AutorizacionFE datosRegistro(const clsCpteElect &c, const QString &UnidadNegocio)
{
    AutorizacionFE a;
    a.Cuit = CuitEmisor(UnidadNegocio);
    a.TipoCbte = QString::number(CodigoTipoCpteAFIP(c.TC, c.Letra, c.pEsMiPyMEsFCE));
    a.Sucursal = c.Sucursal;
    a.Numero = c.Numero;
    a.Fecha = c.fechaComprobante;
    a.Total = ModGlobal::FmtMonedaPunto(Valor(c.importeTotal), 2);
    a.Moneda = c.idMonedaAFIP;
    a.Receptor = QString::number(CodigoTipoDocAFIP(c.tipoDocCliente)) + u' ' +
                 PrintWork::NumeroDocumentoAFIP(c.nroDocCliente);
    return a;
}

// A field of the record: trimmed, and a tab or line break (which would split the line) a blank.
QString campoRegistro(QString texto)
{
    for (QChar &q : texto)
        if (q == u'\t' || q == u'\r' || q == u'\n')
            q = u' ';
    return texto.trimmed();
}

// A line: the fields of camposDe, the time written and, on lines recorded since the record names
// it, the company database.
constexpr int CamposRegistroSinBase = 13, CamposRegistro = 14;

QStringList camposDe(const AutorizacionFE &a)
{
    return {a.Cuit,  a.TC,    a.IdComprobante, a.TipoCbte, a.Sucursal, a.Numero,
            a.Fecha, a.Total, a.Moneda,        a.Receptor, a.Cae,      a.VtoCae};
}

// The record's lines that can be read, oldest first.
QList<AutorizacionFE> leeRegistro()
{
    QList<AutorizacionFE> lista;
    QFile archivo(ArchivoAutorizacionesOtorgadas());
    if (!archivo.open(QIODevice::ReadOnly))
        return lista;
    while (!archivo.atEnd()) {
        const QStringList f = QString::fromUtf8(archivo.readLine()).trimmed().split(u'\t');
        if (f.size() != CamposRegistro && f.size() != CamposRegistroSinBase)
            continue;
        AutorizacionFE a;
        a.Cuit = f[0];
        a.TC = f[1];
        a.IdComprobante = f[2];
        a.TipoCbte = f[3];
        a.Sucursal = f[4];
        a.Numero = f[5];
        a.Fecha = f[6];
        a.Total = f[7];
        a.Moneda = f[8];
        a.Receptor = f[9];
        a.Cae = f[10];
        a.VtoCae = f[11];
        a.Base = f.value(CamposRegistroSinBase);
        if (!a.Cae.isEmpty())
            lista.append(a);
    }
    return lista;
}

// Whether a line of the record belongs to the database open now (a line that names none may).
bool deEstaBase(const AutorizacionFE &a, const QString &base)
{
    return a.Base.isEmpty() || a.Base == base;
}

KD_GLOBAL(bool, g_pendientesAvisadas, false);

// A header that cannot make a request: refused before any call, its reason in the message window.
void rechazoPrevio(const QString &motivo, QString &Mensaje)
{
    Mensaje = motivo;
    VentanaMensajes().AgregaMensaje(QStringLiteral("* ERROR: ") + motivo);
    VentanaMensajes().MostrarCerrar();
}

} // namespace

bool ArmaSolicitudFE(DocumentoFE &form, clsCpteElect &c, QString &Mensaje)
{
    const QString IdComprobante = form.Sucursal + form.Numero + form.Letra;
    // The header must make a request: a date, and a point of sale and number of digits (they go
    // into the statements as a number and as the key).
    const QString fecha = aaaammdd(form.Fecha);
    if (fecha.isEmpty()) {
        rechazoPrevio(QStringLiteral("La fecha del comprobante no es válida: "), Mensaje);
        return false;
    }
    // The date as the header shows it, for the rate's look-up and the operator's message.
    const QString textoFecha = Regional::textoFecha(QDateTime(form.Fecha, QTime(0, 0)));
    const TotalesFE &t = form.Totales;
    if (!Textos::todoDigitos(form.Sucursal) || form.Sucursal.size() != 4 ||
        !Textos::todoDigitos(form.Numero) || form.Numero.size() != 8 || form.Letra.size() != 1) {
        rechazoPrevio(
            QStringLiteral("El punto de venta, el número o la letra del comprobante no son válidos: ") +
                IdComprobante,
            Mensaje);
        return false;
    }

    // 3. The request and its dates.
    c = clsCpteElect();
    c.fechaComprobante = fecha;

    // 4. Goods, services or both.
    if (t.Servicios != Moneda() && t.Articulos != Moneda())
        c.concepto = 3;
    else if (t.Servicios != Moneda())
        c.concepto = 2;
    else
        c.concepto = 1;
    if (ToziJix2::NombreEjecutable().compare(u"BrenvoTTE", Qt::CaseInsensitive) == 0)
        c.concepto = 2;
    if (!ModGlobal::Cfg(QStringLiteral("SAT_Servidor")).trimmed().isEmpty())
        c.concepto = 2;

    // 5. Services carry their period and the payment due date.
    if (c.concepto == 2 || c.concepto == 3) {
        c.fechaServicioDesde = c.fechaComprobante;
        c.fechaServicioHasta = c.fechaComprobante;
        c.fechaVencimientoPago = aaaammdd(form.Vencimiento);
    }

    // 6. The type and the MiPyME data.
    c.TC = form.FNTC.trimmed();
    c.pEsMiPyMEsFCE = form.CpteMiPyME;
    if (c.pEsMiPyMEsFCE) {
        if (c.TC.compare(u"FC", Qt::CaseInsensitive) == 0) {
            c.fechaVencimientoPago = aaaammdd(form.Vencimiento);
            c.CbuEmisor = ModGlobal::Cfg(QStringLiteral("CBU")).trimmed();
            c.CbuAliasEmisor.clear();
        }
        c.AplicacionMiPymeRechazado = form.ChkMiPymeRechazado;
    }

    // 7. The currency.
    form.MonedaCpte = QString::number(form.ListIndexMoneda + 1);
    bool sinCotizacion = false;
    {
        QString moneda = form.MonedaCpte;
        QString cuando = textoFecha;
        form.CotizacionCpte =
            ModGlobal::CotizacionDelComprobante(moneda, cuando, form.IdComprobanteAplicado, &sinCotizacion);
    }
    // A voucher in dollars goes with the rate the company holds; without one (or with a rate of 1,
    // which the agency refuses for dollars) nothing is asked: the clerk loads the day's rate first.
    if (form.MonedaCpte.trimmed() == u"2" &&
        ModGlobal::FaltaCotizacion(form.MonedaCpte, form.CotizacionCpte, sinCotizacion)) {
        rechazoPrevio(QStringLiteral("No hay cotización del dólar para el %1: cargue la cotización del día "
                                     "en la tabla de cotizaciones y vuelva a grabar el comprobante (AFIP no "
                                     "acepta un comprobante en dólares sin su cotización)")
                          .arg(textoFecha),
                      Mensaje);
        return false;
    }
    if (form.CotizacionCpte == Moneda())
        form.CotizacionCpte = Moneda(1);
    c.idMonedaAFIP = QStringLiteral("PES");
    c.cotizacionMonedaAFIP = QStringLiteral("1.000");
    if (form.MonedaCpte.trimmed() == u"2") {
        c.idMonedaAFIP = QStringLiteral("DOL");
        c.cotizacionMonedaAFIP = ModGlobal::FmtMonedaPunto(Valor(form.CotizacionCpte), 3);
    }

    // 8. The key.
    c.Sucursal = IdComprobante.mid(0, 4);
    c.Numero = IdComprobante.mid(4, 8);
    c.Letra = IdComprobante.mid(12, 1);

    // 9. The associated voucher.
    const QString aplicado = form.IdComprobanteAplicado.trimmed();
    if (!aplicado.isEmpty()) {
        c.TCAplicacion = QStringLiteral("FC");
        c.SucursalAplicacion =
            QStringLiteral("%1").arg(int(Valor::Val(aplicado.mid(0, 4))), 4, 10, QChar(u'0'));
        c.NumeroAplicacion =
            QStringLiteral("%1").arg(qint64(Valor::Val(aplicado.mid(4, 8))), 8, 10, QChar(u'0'));
        c.FechaAplicacion = ObtieneFechaComprobanteYYYYMMDD(c.TCAplicacion, c.SucursalAplicacion,
                                                            c.NumeroAplicacion, c.Letra);
    }

    // 10. The customer's document.
    c.nroDocCliente = PrintWork::NumeroDocumentoCliente(form.DocumentoNumero);
    c.tipoDocCliente = form.DocumentoTipo;
    c.CondIVACliente = form.CondicionIva.trimmed();

    // The export data the document holds.
    if (EsComprobanteExportacion(c)) {
        c.NombreCliente = form.NombreCliente.trimmed();
        c.domicilioCliente = form.DomicilioCliente.trimmed();
        c.idImpositivo = form.IdImpositivo.trimmed();
        c.itemsFactura = ItemsFactura(form.Renglones);
        c.paisDestino = form.PaisDestino;
        c.cuitPaisCliente = form.CuitPaisCliente.trimmed();
        c.incoterm = form.Incoterms.trimmed();
        // Goods, services, or both (the agency's "other" kind).
        c.tipoExportacion = Moneda(c.concepto == 2 ? 2 : c.concepto == 3 ? 4 : 1);
    }

    // 12. The surcharge VAT's base.
    const Moneda tasaRec = t.IvaRecargo.Alicuota;
    const bool conRecargo = tasaRec > Moneda() && t.IvaRecargo.Importe > Moneda();
    Moneda base4;
    if (conRecargo)
        base4 = dosDecimalesFE((t.IvaRecargo.Importe * 100) / tasaRec);

    // 13. Bases that do not add up: the first one from its VAT (a rate of zero leaves it alone).
    Moneda base1 = t.NetoGravadoTasa[0];
    const Moneda suma = base1 + t.NetoGravadoTasa[1] + t.NetoGravadoTasa[2] + base4;
    const Moneda diferencia = t.NetoGravado - suma;
    const Moneda tasa1 = t.Iva1.Alicuota;
    if ((diferencia < Moneda() ? -diferencia : diferencia) > Moneda::desdeCrudo(100) && base1 > Moneda() &&
        tasa1 != Moneda())
        base1 = Moneda::desdeDouble((t.Iva1.Importe * 100) / tasa1);

    // 14. The amounts.
    c.importeNetoGravado = dosDecimalesFE(t.NetoGravado);
    // The books keep one untaxed net; the agency takes the exempt lines apart from the untaxed ones.
    c.importeOperacionesExentas = dosDecimalesFE(t.NetoExento);
    c.importeNetoNoGravado = dosDecimalesFE(t.NetoNoGravado) - c.importeOperacionesExentas;
    c.importeImpuestosInternos = dosDecimalesFE(t.ImpuestoInterno);
    c.importeImpuestoCombustibles = dosDecimalesFE(t.ImpuestoCombustibles);
    c.importePercepciones = dosDecimalesFE(t.PercepcionIB);
    c.importePercepcionesElegible = Moneda();
    c.importePercepcionesIVA = dosDecimalesFE(t.PercepcionIva);
    c.importeNetoGravadoBI1 = dosDecimalesFE(base1);
    c.importeIva1 = dosDecimalesFE(t.Iva1.Importe);
    c.AlicIva1 = dosDecimalesFE(tasa1);
    c.importeNetoGravadoBI2 = dosDecimalesFE(t.NetoGravadoTasa[1]);
    c.importeIva2 = dosDecimalesFE(t.Iva2.Importe);
    c.AlicIva2 = dosDecimalesFE(t.Iva2.Alicuota);
    c.importeNetoGravadoBI3 = dosDecimalesFE(t.NetoGravadoTasa[2]);
    c.importeIva3 = dosDecimalesFE(t.Iva3.Importe);
    c.AlicIva3 = dosDecimalesFE(t.Iva3.Alicuota);
    if (conRecargo) {
        c.importeNetoGravadoBI4 = base4;
        c.importeIva4 = dosDecimalesFE(t.IvaRecargo.Importe);
        c.AlicIva4 = dosDecimalesFE(tasaRec);
    }
    c.importeTotal = dosDecimalesFE(t.Total);

    // 15. The transmission system.
    c.SistemaDeTransmisionMiPymeFCE = form.pSistemaDeTransmisionMiPymeFCE.trimmed();
    return true;
}

void PreparaFCElectronica(DocumentoFE &form, ADODB::Guion &SqleFC, QString &Mensaje, AutorizacionFE &Otorgada,
                          std::chrono::milliseconds Limite)
{
    // 1-2. The document's key; nothing is asked for a document that is not electronic.
    const QString IdComprobante = form.Sucursal + form.Numero + form.Letra;
    SqleFC.clear();
    Otorgada = AutorizacionFE();
    if (!form.CpteElectronico && !form.CpteMiPyME)
        return;
    clsCpteElect c;
    if (!ArmaSolicitudFE(form, c, Mensaje))
        return;

    // The document as the record of granted answers tells it apart.
    AutorizacionFE documento = datosRegistro(c, EsComprobanteExportacion(c) ? QString() : form.UnidadNegocio);
    documento.TC = c.TC;
    documento.IdComprobante = IdComprobante;

    // 16. The request, unless the agency already granted this document a code that the record kept.
    QString cae, vencimiento;
    if (const std::optional<AutorizacionFE> guardada = BuscaAutorizacionOtorgada(documento)) {
        cae = guardada->Cae;
        vencimiento = guardada->VtoCae;
        VentanaMensajes().AgregaMensaje(QStringLiteral("Se toma el CAE ") + cae +
                                        QStringLiteral(" que AFIP ya había otorgado a este comprobante"));
    } else {
        const ResCpteEleC r = SolicitaCAE(c, form.UnidadNegocio, false, Limite);
        if (!r.success) {
            Mensaje = r.Mensaje;
            return;
        }
        cae = r.Cae;
        vencimiento = r.vtoCae;
    }

    // 17-18. Granted: the statements that record it.
    const QString barra = GeneraCodigoBarraCAE(c.TC, IdComprobante.mid(0, 4), IdComprobante.mid(12, 1), cae,
                                               vencimiento, c.pEsMiPyMEsFCE);
    Otorgada = documento;
    Otorgada.Cae = cae;
    Otorgada.VtoCae = vencimiento;
    SqleFC = sentenciasFE(c, IdComprobante, cae, vencimiento, barra, form.CpteMiPyME);
}

QString ItemsFactura(const QList<RenglonFE> &renglones)
{
    auto texto = [](QString t) {
        t.replace(u'|', u' ').replace(u'@', u' ');
        return t.trimmed();
    };
    auto numero = [](const Moneda &m) { return m.textoInvariante(); };
    QString items;
    for (const RenglonFE &r : renglones)
        items += QStringList{texto(r.Codigo), texto(r.Descripcion), numero(r.Cantidad), numero(r.Precio),
                             texto(r.Unidad), numero(r.Importe),    numero(r.Descuento)}
                     .join(u'|') +
                 u'@';
    return items;
}

QString ObtieneFechaComprobanteYYYYMMDD(const QString &TC, const QString &Sucursal, const QString &Numero,
                                        const QString &Letra)
{
    const QString clave = QStringLiteral("%1").arg(int(Valor::Val(Sucursal)), 4, 10, QChar(u'0')) +
                          QStringLiteral("%1").arg(qint64(Valor::Val(Numero)), 8, 10, QChar(u'0')) + Letra;
    QString resultado;
    auto leer = [&] {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT Fecha FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
        try {
            gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(clave)});
            if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
                const Valor v = rs.Fields(QStringLiteral("Fecha")).Value();
                if (!v.esNull())
                    resultado = v.CDate().date().toString(QStringLiteral("yyyyMMdd"));
            }
        } catch (...) {
            gDB_Dll().CierraRecordset(rs);
            throw;
        }
        gDB_Dll().CierraRecordset(rs);
    };
    // Inside the save's transaction no dialog waits: a failure ends the preparation, and the save's
    // own trap rolls back before the operator is told.
    if (transaccionAbiertaFE()) {
        leer();
        return resultado;
    }
    ModGlobal::Trampa trampa(QStringLiteral("ObtieneFechaComprobanteYYYYMMDD"));
    trampa.paso(leer);
    return trampa.abandonada() ? QString() : resultado;
}

QString ArchivoAutorizacionesOtorgadas()
{
    return QDir(ToziJix2::CarpetaTrabajo()).filePath(QStringLiteral("autorizaciones_otorgadas.txt"));
}

void RegistraAutorizacionOtorgada(const AutorizacionFE &a)
{
    const QString ruta = ArchivoAutorizacionesOtorgadas();
    QFile archivo(ruta);
    const bool nuevo = !archivo.exists();
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw ErrorVB(75, QStringLiteral("No se pudo abrir el registro de autorizaciones otorgadas ") + ruta +
                              QStringLiteral(": ") + archivo.errorString());
    if (nuevo)
        archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QStringList campos;
    for (const QString &c : camposDe(a))
        campos << campoRegistro(c);
    campos << Reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    campos << campoRegistro(BaseDeDatosActual());
    const QString linea = campos.join(u'\t') + u'\n';
    const QByteArray datos = linea.toUtf8();
    const bool escrito =
        archivo.write(datos) == datos.size() && archivo.flush() && ::fsync(archivo.handle()) == 0;
    if (!escrito)
        throw ErrorVB(75, QStringLiteral("No se pudo escribir el registro de autorizaciones otorgadas ") +
                              ruta + QStringLiteral(": ") + archivo.errorString());
}

QString BaseDeDatosActual()
{
    const ADODB::DatosConexion d = ADODB::leerCadenaConexion(gDB_Dll().gCnn().ConnectionString);
    if (d.motor == SqlDialecto::Motor::SQLite)
        return QStringLiteral("sqlite:") + QFileInfo(d.baseDatos).absoluteFilePath();
    return QStringLiteral("postgres:%1:%2/%3/%4")
        .arg(d.servidor.trimmed().toLower())
        .arg(d.puerto)
        .arg(d.baseDatos.trimmed(), d.esquema.trimmed());
}

std::optional<AutorizacionFE> BuscaAutorizacionOtorgada(const AutorizacionFE &d)
{
    QStringList buscado = camposDe(d);
    for (QString &c : buscado)
        c = campoRegistro(c);
    std::optional<AutorizacionFE> hallada;
    const QString base = BaseDeDatosActual();
    for (const AutorizacionFE &a : leeRegistro()) {
        if (!deEstaBase(a, base))
            continue;
        const QStringList campos = camposDe(a);
        // Every field but the code and its due date (the last two).
        if (campos.mid(0, campos.size() - 2) == buscado.mid(0, buscado.size() - 2))
            hallada = a;
    }
    return hallada;
}

QList<AutorizacionFE> AutorizacionesSinComprobante()
{
    QList<AutorizacionFE> pendientes;
    const QList<AutorizacionFE> registro = leeRegistro();
    if (registro.isEmpty())
        return pendientes;
    const QString propio = CuitEmisor(ModGlobal::gUnidadNegocio);
    const QString ajustes = CuitEmisor(QString());
    const QString base = BaseDeDatosActual();
    for (const AutorizacionFE &a : registro) {
        if (a.Cuit.isEmpty() || (a.Cuit != propio && a.Cuit != ajustes) || !deEstaBase(a, base))
            continue;
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral(
                "SELECT TC FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ? AND IDCOMPROBANTE = ? AND CAE = ?"),
            {Valor(a.TC), Valor(a.IdComprobante), Valor(a.Cae)});
        if (rs && !rs->Eof())
            continue;
        bool repetida = false;
        for (const AutorizacionFE &p : pendientes)
            repetida = repetida || (p.TC == a.TC && p.IdComprobante == a.IdComprobante && p.Cae == a.Cae);
        if (!repetida)
            pendientes.append(a);
    }
    return pendientes;
}

void AvisaAutorizacionesPendientes()
{
    if (g_pendientesAvisadas)
        return;
    g_pendientesAvisadas = true;
    const QList<AutorizacionFE> pendientes = AutorizacionesSinComprobante();
    if (pendientes.isEmpty())
        return;
    QString texto =
        QStringLiteral("AFIP otorgó el CAE de estos comprobantes, que no quedaron grabados. Vuelva a "
                       "ingresar cada venta con su fecha, su cliente y su total: al grabarla "
                       "tomará el CAE otorgado.");
    for (const AutorizacionFE &a : pendientes) {
        const QDate fecha = QDate::fromString(a.Fecha, QStringLiteral("yyyyMMdd"));
        texto += QStringLiteral("\r\n%1 %2-%3 %4 del %5 por %6 %7, CAE %8")
                     .arg(a.TC, a.IdComprobante.mid(0, 4), a.IdComprobante.mid(4, 8), a.IdComprobante.mid(12),
                          fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : a.Fecha, a.Moneda,
                          a.Total, a.Cae);
    }
    Dialogos::MsgBox(texto, vbExclamation, QStringLiteral("Autorizaciones de AFIP pendientes"));
}

} // namespace ModFacturacionElectronica
