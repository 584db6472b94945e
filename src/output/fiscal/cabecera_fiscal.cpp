// The header and opening of one document of the fiscal print driver.
#include "db/db_dll.h"
#include "document/servicios/tipos_documento.h"
#include "document/stock/stock_insumos.h"
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/operaciones_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"

#include <map>

namespace Rt_PrnFiscal {

namespace {

QString campoFila(const CorridaFiscal &r, const char *nombre)
{
    return r.Fila.value(QString::fromLatin1(nombre).toUpper()).textoNoNulo();
}

QString recorteFila(const char *nombre, const CorridaFiscal &r)
{
    return campoFila(r, nombre).trimmed();
}

// The company's VAT letter from CONDIVA.
QString letraIvaEmpresa(const QString &condicion)
{
    static const std::map<QString, QString> letras = {
        {QStringLiteral("2"), QStringLiteral("R")}, {QStringLiteral("3"), QStringLiteral("F")},
        {QStringLiteral("4"), QStringLiteral("E")}, {QStringLiteral("5"), QStringLiteral("M")},
        {QStringLiteral("6"), QStringLiteral("S")}, {QStringLiteral("8"), QStringLiteral("N")}};
    const auto it = letras.find(condicion.trimmed());
    return it == letras.end() ? QStringLiteral("I") : it->second;
}

// The customer's VAT letter and the library's number of it, from CondicionIva.
std::pair<QString, std::int32_t> ivaCliente(const QString &condicion)
{
    static const std::map<QString, std::pair<QString, std::int32_t>> codigos = {
        {QStringLiteral("2"), {QStringLiteral("R"), 3}}, {QStringLiteral("3"), {QStringLiteral("F"), 5}},
        {QStringLiteral("4"), {QStringLiteral("E"), 6}}, {QStringLiteral("5"), {QStringLiteral("M"), 4}},
        {QStringLiteral("6"), {QStringLiteral("S"), 7}}, {QStringLiteral("8"), {QStringLiteral("N"), 3}}};
    const auto it = codigos.find(condicion.trimmed());
    return it == codigos.end() ? std::pair<QString, std::int32_t>{QStringLiteral("I"), 1} : it->second;
}

// The library's number of an identity document type that is no CUIT; 0 ("no document") for a code
// outside the table.
std::int32_t numeroTipoDocumento(const QString &codigo)
{
    static const std::map<QString, std::int32_t> numeros = {
        {QStringLiteral("6"), 1}, {QStringLiteral("3"), 2}, {QStringLiteral("1"), 3},
        {QStringLiteral("2"), 4}, {QStringLiteral("5"), 5}, {QStringLiteral("LC"), 6},
        {QStringLiteral("4"), 7}};
    const auto it = numeros.find(codigo.trimmed().toUpper());
    return it == numeros.end() ? 0 : it->second;
}

// The printer's status words and the likely causes of a refused opening.
QString mensajeApertura()
{
    const QString estado = Respuesta(2);
    QString m = QStringLiteral("Estado de Impresora : ") + Respuesta(1) + QStringLiteral("\r\n");
    m += QStringLiteral("Estado Memoria Fiscal: ") + estado + QStringLiteral("\r\n\r\n");
    if (Textos::igualRecortado(estado, "B220"))
        m += QStringLiteral(" Posiblemente hay un Comprobante abierto!, debera cancelarlo \r\n");
    else if (Textos::igualRecortado(estado, "8A20"))
        m += QStringLiteral(" Es necesario realizar un Cierre Z \r\n");
    m += QStringLiteral("\r\n");
    m += QStringLiteral("Otros Posibles Origenes del Error: \r\n\r\n");
    m += QString(35, u'-') + QStringLiteral("\r\n");
    m += QStringLiteral("1: Numero de CUIT Incorrecto \r\n");
    m += QStringLiteral("2: Faltan datos del Comprador \r\n");
    m += QStringLiteral("3: Impresora Sin Papel o Desconectada \r\n");
    m += QStringLiteral("4: El comprobante Anterior Termino con Errores, Debe Cancelarlo \r\n");
    m += QStringLiteral("5: Requiere un Cierre Z \r\n");
    m += QStringLiteral(" \r\n");
    m += QStringLiteral(" ");
    return m;
}

} // namespace

QString ClaseDocumentoFiscal(const QString &TC)
{
    const QString tipo = TC.trimmed().toUpper();
    if (tipo == u"FC" || tipo == u"FC-C" || tipo == u"FC-R")
        return QStringLiteral("F");
    if (tipo == u"ND")
        return QStringLiteral("D");
    if (tipo == u"TK")
        return QStringLiteral("G");
    if (tipo == u"TKFC")
        return QStringLiteral("T");
    if (tipo == u"RM")
        return QStringLiteral("E");
    if (tipo == u"NC") {
        const QString modelo = ModGlobal::LimpiaTextoFijo(ModGlobal::gImpresoraFiscal.Modelo).toUpper();
        const bool conM = modelo == u"EPSON TMU950 F" || modelo == u"EPSON TM-300 A/F / TM-2000AF" ||
                          modelo == u"EPSON TM-300 AF+ / TM-2000AF+";
        return conM ? QStringLiteral("M") : QStringLiteral("N");
    }
    return {};
}

void CabeceraFiscal(CorridaFiscal &r, bool &HayError, const QString &TC, const QString &Sucursal,
                    const QString &Numero, const QString &Letra, const QString &Aplicado)
{
    const ModGlobal::RegistroImpresoraFiscal &registro = ModGlobal::gImpresoraFiscal;
    // 1-3. The kind, the print form, the letter, the open options and the VAT conditions.
    r.ClaseDocumento = ClaseDocumentoFiscal(TC);
    const QString formaImpresion = QStringLiteral("C");
    r.LetraFactura = r.Fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo().trimmed().mid(12, 1);
    r.LetraIvaEmpresa = letraIvaEmpresa(ModGlobal::Cfg(QStringLiteral("CONDIVA")));
    const auto [letraCliente, numeroIva] = ivaCliente(campoFila(r, "CondicionIva"));
    r.LetraIvaCliente = letraCliente;
    // 4-5. The customer lines.
    const int ancho = r.Encomiendas ? 50 : registro.AnchoCliente();
    QString nombre, segunda, domicilio, cuarta, quinta;
    if (r.Encomiendas) {
        nombre = (QStringLiteral("REMITENTE: ") + recorteFila("nombre", r) + u' ' + recorteFila("Cuenta", r))
                     .left(ancho);
        segunda = QStringLiteral("  TE:") + recorteFila("Telefono", r);
        domicilio = (QStringLiteral("  ") + recorteFila("Domicilio", r) + u' ' + recorteFila("Localidad", r))
                        .left(ancho);
    } else {
        nombre = recorteFila("nombre", r).left(ancho);
        if (nombre.trimmed().isEmpty())
            nombre = QStringLiteral(".");
        segunda = QStringLiteral("Cuenta: ") + recorteFila("Cuenta", r);
        domicilio = recorteFila("Domicilio", r).left(ancho) + u' ' + recorteFila("Localidad", r);
        if (domicilio.trimmed().isEmpty())
            domicilio = QStringLiteral(".");
        const QString vendedor = recorteFila("IdVendedor", r);
        if (!vendedor.isEmpty())
            cuarta = vendedor + u' ' +
                     gDB_Dll()
                         .DatosTabla(QStringLiteral("v_ta_vendedores"), vendedor, QStringLiteral("nombre"),
                                     QStringLiteral("idvendedor"))
                         .textoNoNulo();
        else
            cuarta = QStringLiteral("TE:") + recorteFila("Telefono", r);
        cuarta = cuarta.left(ancho);
    }
    // 6. The identity document, the associated document, the declared value.
    const QString documentoTipo = campoFila(r, "documentotipo");
    QString tipoDocumento;
    std::int32_t numeroDocumentoTipo = 3;
    if (ModGlobal::EsTipoDocumentoCuit(documentoTipo)) {
        tipoDocumento = QStringLiteral("CUIT");
    } else {
        tipoDocumento = gDB_Dll()
                            .DatosTabla(QStringLiteral("TA_TIPODOCUMENTO"), documentoTipo,
                                        QStringLiteral("DESCRIPCION"), QStringLiteral("Codigo"))
                            .textoNoNulo();
        numeroDocumentoTipo = numeroTipoDocumento(documentoTipo);
    }
    QString numeroDocumento = ToziJix2::QuitaCaracteres(recorteFila("documentonumero", r), u'-', u'/', u'.');
    if (numeroDocumento.trimmed().isEmpty())
        numeroDocumento = QStringLiteral("0");
    const QString bienes = QStringLiteral("N");
    QString asociado = Aplicado;
    QString valorDeclarado;
    if (r.Encomiendas) {
        const Valor anticipo = r.Fila.value(QStringLiteral("IMPANTICIPO"));
        if (!anticipo.esNull() && anticipo.CDbl() > 0)
            valorDeclarado = QStringLiteral("VALOR DEC. ") + anticipo.textoNoNulo();
    }
    // 8. The port.
    FijaIndicadorOcx(true);
    AbrePuertoFiscal();
    // 9. The lines the printer takes.
    nombre = FiltraTextoFiscal(nombre);
    segunda = FiltraTextoFiscal(segunda);
    domicilio = FiltraTextoFiscal(domicilio);
    cuarta = FiltraTextoFiscal(cuarta);
    quinta = FiltraTextoFiscal(quinta);
    if (r.Encomiendas) {
        QString destino = r.Fila.value(QStringLiteral("TRANSPORTE_DOMICILIO")).textoNoNulo();
        QString palm = r.Fila.value(QStringLiteral("IDPALM")).textoNoNulo();
        cuarta = QStringLiteral("DESTINATARIO: ") + FiltraTextoFiscal(destino);
        quinta = QStringLiteral("  ") + FiltraTextoFiscal(palm);
    }
    // 10. The customer and the associated document, to the library.
    if (UsaDllFiscal()) {
        BibliotecaFiscal &dll = biblioteca();
        const std::int32_t resultado = dll.CargarDatosCliente(
            nombre, segunda, domicilio, cuarta, quinta, numeroDocumentoTipo, numeroDocumento, numeroIva);
        if (resultado != 0) {
            QString titulo = QStringLiteral("Error CargarDatosCliente");
            MuestraErrorFiscal(resultado, titulo);
            dll.Desconectar();
            HayError = true;
            r.ok = false;
            r.Terminar = true;
            return;
        }
        if (!Aplicado.trimmed().isEmpty() && Aplicado.size() == 13)
            dll.CargarComprobanteAsociado(QStringLiteral("081-") + Aplicado.left(4) + u'-' +
                                          Aplicado.mid(4, 8));
    }
    // 11-12. The opening.
    tipoDocumento = FiltraTextoFiscal(tipoDocumento);
    const QString &clase = r.ClaseDocumento;
    if (clase == u"G") {
        r.ok = AbreTicketFiscal(QStringLiteral("TK"), QStringLiteral("G"));
    } else if (!clase.isEmpty()) {
        if ((clase == u"N" || clase == u"M") && asociado.isEmpty())
            asociado = QStringLiteral("11");
        if (r.LetraIvaCliente == u"I")
            tipoDocumento = QStringLiteral("CUIT");
        QStringList textos{clase,
                           formaImpresion,
                           r.LetraFactura,
                           registro.Apertura1,
                           registro.Apertura2,
                           registro.Apertura3,
                           r.LetraIvaEmpresa,
                           r.LetraIvaCliente,
                           nombre,
                           segunda,
                           tipoDocumento,
                           numeroDocumento,
                           bienes,
                           domicilio,
                           cuarta.isEmpty() ? QStringLiteral(".") : cuarta,
                           quinta,
                           asociado,
                           valorDeclarado,
                           registro.Apertura4};
        r.ok = AbreFacturaFiscal(textos);
        if (!r.ok && !UsaDllFiscal()) {
            for (int i = 14; i <= 18; ++i)
                if (textos[i].isEmpty())
                    textos[i] = QStringLiteral(".");
            r.ok = AbreFacturaFiscal(textos);
        }
    } else {
        const Valor fecha = r.Fila.value(QStringLiteral("FECHA"));
        const QStringList lineas{QStringLiteral("Comprobante:") + TC + u' ' + Sucursal + Numero + Letra +
                                     QStringLiteral("      Fecha: ") + fecha.textoNoNulo(),
                                 QStringLiteral("Sr/s:") + nombre, QStringLiteral("IVA:") + r.LetraIvaCliente,
                                 tipoDocumento + u' ' + numeroDocumento, QString(49, u'-')};
        r.ok = true;
        for (const QString &linea : lineas) {
            r.ok = ImprimeTextoNoFiscal(linea);
            if (!r.ok)
                break;
        }
    }
    if (r.ok)
        return;
    // A refused opening.
    if (!Respuesta(1).isEmpty())
        Dialogos::MsgBox(mensajeApertura(), vbCritical, QStringLiteral("Error en Impresora Fiscal!"));
    HayError = true;
    IniciaUtilidadFiscal();
}

} // namespace Rt_PrnFiscal
