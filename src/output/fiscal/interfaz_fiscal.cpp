#include "output/fiscal/interfaz_fiscal.h"

#include "output/fiscal/estacion_fiscal.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Rt_PrnFiscal {

namespace {

constexpr const char *GanchoAbridor = "Rt_PrnFiscal::abridorLinea";
KD_GLOBAL(AbridorLinea, g_abridor);
KD_GANCHO(GanchoAbridor, [] { return bool(g_abridor); });
KD_GLOBAL(std::unique_ptr<BibliotecaFiscal>, g_biblioteca);
KD_GLOBAL(std::unique_ptr<ControlFiscal>, g_control);

using namespace CodigosFiscales;

std::unique_ptr<LineaFiscal> abrirLinea(const QString &puerto)
{
    if (!g_abridor) {
        EstadoGlobal::faltaGancho(GanchoAbridor);
        return nullptr;
    }
    std::unique_ptr<LineaFiscal> linea = g_abridor(puerto);
    if (!linea || !linea->abrir())
        return nullptr;
    return linea;
}

// The buffer a library call overwrites: the text, then NULs up to its length.
void llenar(QString &buffer, const QString &texto, std::int32_t largo)
{
    const int n = largo > 0 ? int(largo) : 0;
    buffer = texto.left(n > 0 ? n - 1 : 0);
    buffer += QString(n - buffer.size(), QChar(0));
}

// A control amount of implied decimals as text with a point ("000012150", 2: "121.50"); what is not
// digits goes as it is, and the printer refuses it.
QString conPunto(const QString &digitosTexto, int decimales)
{
    QString d = digitosTexto.trimmed();
    const bool negativo = d.startsWith(u'-');
    if (negativo)
        d.remove(0, 1);
    if (d.isEmpty() || !std::all_of(d.begin(), d.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return digitosTexto;
    d = d.rightJustified(decimales + 1, u'0');
    return (negativo ? QStringLiteral("-") : QString()) + d.left(d.size() - decimales) + u'.' +
           d.right(decimales);
}

QString negado(const QString &cantidad)
{
    const QString c = cantidad.trimmed();
    return c.startsWith(u'-') ? c.mid(1) : u'-' + c;
}

QString tasaDeCodigo(std::int32_t codigo)
{
    switch (codigo) {
    case 5:
        return QStringLiteral("21.00");
    case 4:
        return QStringLiteral("10.50");
    default:
        return QStringLiteral("0.00");
    }
}

QString campo(const QStringList &l, int i)
{
    return i < l.size() ? l.at(i) : QString();
}

} // namespace

AbridorLinea fijarAbridorLinea(AbridorLinea abridor)
{
    return std::exchange(g_abridor, std::move(abridor));
}

BibliotecaFiscal &biblioteca()
{
    if (!g_biblioteca)
        g_biblioteca = std::make_unique<BibliotecaEpson>();
    return *g_biblioteca;
}

ControlFiscal &control()
{
    if (!g_control)
        g_control = std::make_unique<ControlEpson>();
    return *g_control;
}

void fijarBackEnds(std::unique_ptr<BibliotecaFiscal> dll, std::unique_ptr<ControlFiscal> ocx)
{
    g_biblioteca = std::move(dll);
    g_control = std::move(ocx);
}

// ---- The library ------------------------------------------------------------------------------

RespuestaFiscal BibliotecaEpson::llamar(const QString &comando, const QStringList &campos)
{
    m_sinRespuesta = false;
    if (!m_linea) {
        RespuestaFiscal r;
        r.resultado = NoConectada;
        return r;
    }
    RespuestaFiscal r = m_linea->enviar(comando, campos);
    m_sinRespuesta = r.resultado == SinRespuesta;
    return r;
}

std::int32_t BibliotecaEpson::Desconectar()
{
    if (m_linea)
        m_linea->cerrar();
    m_linea.reset();
    return Ok;
}

std::int32_t BibliotecaEpson::ConfigurarPuerto(const QString &puerto)
{
    bool ok = false;
    const int n = puerto.trimmed().toInt(&ok);
    if (!ok || n < 0)
        return CampoInvalido;
    m_puerto = n == 0 ? QStringLiteral("USB") : QStringLiteral("COM") + QString::number(n);
    return Ok;
}

std::int32_t BibliotecaEpson::Conectar()
{
    if (m_linea)
        return YaConectada;
    m_linea = abrirLinea(m_puerto);
    return m_linea ? Ok : PuertoNoDisponible;
}

std::int32_t BibliotecaEpson::AbrirComprobante(std::int32_t tipo)
{
    static const std::map<std::int32_t, const char *> tipos = {{1, "TK"}, {2, "TF"},  {3, "NC"},
                                                               {4, "ND"}, {21, "OT"}, {22, "FE"}};
    const auto it = tipos.find(tipo);
    if (it == tipos.end())
        return CampoInvalido;
    return llamar(QStringLiteral("ABRIR"), {QStringLiteral("T"), QString::fromLatin1(it->second), {}})
        .resultado;
}

std::int32_t BibliotecaEpson::CargarDatosCliente(const QString &nombre1, const QString &nombre2,
                                                 const QString &domicilio1, const QString &domicilio2,
                                                 const QString &domicilio3, std::int32_t tipoDocumento,
                                                 const QString &numeroDocumento, std::int32_t condicionIva)
{
    return llamar(QStringLiteral("CLIENTE"),
                  {nombre1, nombre2, domicilio1, domicilio2, domicilio3, QString::number(tipoDocumento),
                   numeroDocumento, QString::number(condicionIva)})
        .resultado;
}

std::int32_t BibliotecaEpson::CargarComprobanteAsociado(const QString &comprobante)
{
    return llamar(QStringLiteral("ASOCIADO"), {comprobante}).resultado;
}

std::int32_t BibliotecaEpson::CargarTextoExtra(const QString &texto)
{
    return llamar(QStringLiteral("EXTRA"), {texto}).resultado;
}

std::int32_t BibliotecaEpson::ImprimirItem(std::int32_t modificador, const QString &descripcion,
                                           const QString &cantidad, const QString &precio,
                                           std::int32_t codigoIva, std::int32_t, const QString &,
                                           std::int32_t, const QString &, const QString &, std::int32_t)
{
    if (modificador != 200 && modificador != 204)
        return CampoInvalido;
    return llamar(QStringLiteral("ITEM"),
                  {descripcion, modificador == 204 ? negado(cantidad) : cantidad.trimmed(), precio.trimmed(),
                   tasaDeCodigo(codigoIva)})
        .resultado;
}

std::int32_t BibliotecaEpson::CargarOtrosTributos(std::int32_t, const QString &descripcion,
                                                  const QString &importe, std::int32_t)
{
    return llamar(QStringLiteral("TRIBUTO"), {descripcion, importe.trimmed()}).resultado;
}

std::int32_t BibliotecaEpson::CargarAjuste(std::int32_t, const QString &descripcion, const QString &importe,
                                           std::int32_t, const QString &)
{
    return llamar(QStringLiteral("AJUSTE"), {descripcion, importe.trimmed()}).resultado;
}

std::int32_t BibliotecaEpson::CargarPago(std::int32_t modificador, std::int32_t, std::int32_t,
                                         const QString &importe, const QString &, const QString &descripcion,
                                         const QString &, const QString &)
{
    return llamar(QStringLiteral("PAGO"),
                  {descripcion, importe.trimmed(), modificador == 201 ? QStringLiteral("D") : QString()})
        .resultado;
}

std::int32_t BibliotecaEpson::EnviarComando(const QString &comando)
{
    const QStringList partes = comando.split(u'|');
    const QString codigo = partes.value(0);
    const bool descuento = codigo == u"0A04" || codigo == u"0B04" || codigo == u"0D04";
    if (!descuento || partes.size() < 4)
        return ComandoInvalido;
    return llamar(QStringLiteral("AJUSTE"), {partes.at(2), conPunto(partes.at(3), 2)}).resultado;
}

std::int32_t BibliotecaEpson::ConsultarSubTotalNetoComprobanteActual(QString &buffer, std::int32_t largo)
{
    const RespuestaFiscal r = llamar(QStringLiteral("SUBTOTAL"), {});
    if (r.ok())
        llenar(buffer, conPunto(campo(r.campos, 2), 2), largo);
    return r.resultado;
}

std::int32_t BibliotecaEpson::CerrarComprobante()
{
    return llamar(QStringLiteral("CERRAR"), {}).resultado;
}

std::int32_t BibliotecaEpson::Cancelar()
{
    return llamar(QStringLiteral("CANCELAR"), {}).resultado;
}

std::int32_t BibliotecaEpson::ConsultarNumeroComprobanteUltimo(const QString &tipo, QString &buffer,
                                                               std::int32_t largo)
{
    const RespuestaFiscal r = llamar(QStringLiteral("ULTIMO"), {tipo});
    if (r.ok())
        llenar(buffer, campo(r.campos, 0), largo);
    return r.resultado;
}

std::int32_t BibliotecaEpson::ConsultarNumeroPuntoDeVenta(QString &buffer, std::int32_t largo)
{
    const RespuestaFiscal r = llamar(QStringLiteral("PUNTO"), {});
    if (r.ok())
        llenar(buffer, campo(r.campos, 0), largo);
    return r.resultado;
}

std::int32_t BibliotecaEpson::ConsultarDescripcionDeError(std::int32_t codigo, QString &buffer,
                                                          std::int32_t largo)
{
    llenar(buffer, CodigosFiscales::Texto(codigo), largo);
    return Ok;
}

std::int32_t BibliotecaEpson::ImprimirCierreX()
{
    return llamar(QStringLiteral("CIERRE"), {QStringLiteral("X")}).resultado;
}

std::int32_t BibliotecaEpson::ImprimirCierreZ()
{
    return llamar(QStringLiteral("CIERRE"), {QStringLiteral("Z")}).resultado;
}

// ---- The control ------------------------------------------------------------------------------

bool ControlEpson::llamar(const QString &comando, const QStringList &campos)
{
    const QString fuente = QStringLiteral("EPSON_Impresora_Fiscal.PrinterFiscal");
    if (!m_linea) {
        const QString puerto = QStringLiteral("COM") + QString::number(m_puerto);
        m_linea = abrirLinea(puerto);
        if (!m_linea)
            throw ErrorVB(
                PuertoNoDisponible,
                QStringLiteral("%1 (%2).\r\n%3")
                    .arg(CodigosFiscales::Texto(PuertoNoDisponible), puerto, AyudaPuertoDeLaEstacion(puerto)),
                fuente);
    }
    const RespuestaFiscal r = m_linea->enviar(comando, campos);
    if (r.resultado == SinRespuesta) {
        m_linea.reset(); // the next call opens the line again
        throw ErrorVB(SinRespuesta, CodigosFiscales::Texto(SinRespuesta), fuente);
    }
    QStringList respuestas{r.estadoImpresora, r.estadoFiscal};
    respuestas += r.campos.mid(0, 17);
    while (respuestas.size() < 19)
        respuestas << QString();
    m_respuestas = respuestas;
    return r.ok();
}

void ControlEpson::PortNumber(std::int16_t puerto)
{
    m_puerto = puerto;
    m_linea.reset();
}

QString ControlEpson::Respuesta(int numero) const
{
    if (numero < 1 || numero > 19)
        throw ErrorVB(ErroresVB::SubscriptOutOfRange,
                      QStringLiteral("El subíndice está fuera del intervalo"));
    return m_respuestas.at(numero - 1);
}

bool ControlEpson::Status(const QString &letra)
{
    return llamar(QStringLiteral("ESTADO"), {letra});
}

bool ControlEpson::SetGetDateTime(const QString &, const QString &, const QString &)
{
    return llamar(QStringLiteral("FECHA"), {});
}

bool ControlEpson::CloseJournal(const QString &tipo, const QString &)
{
    return llamar(QStringLiteral("CIERRE"), {tipo});
}

bool ControlEpson::OpenTicket(const QString &)
{
    return llamar(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}});
}

bool ControlEpson::SendTicketItem(const QString &descripcion, const QString &cantidad, const QString &precio,
                                  const QString &iva, const QString &calificador, const QString &,
                                  const QString &, const QString &)
{
    QString c = conPunto(cantidad, 3);
    if (calificador.trimmed().toUpper() == u"R")
        c = negado(c);
    return llamar(QStringLiteral("ITEM"), {descripcion, c, conPunto(precio, 2), conPunto(iva, 2)});
}

bool ControlEpson::SendTicketPayment(const QString &descripcion, const QString &importe,
                                     const QString &calificador)
{
    return llamar(QStringLiteral("PAGO"), {descripcion, conPunto(importe, 2), calificador});
}

bool ControlEpson::SubtotalTicket(const QString &, const QString &)
{
    return llamar(QStringLiteral("SUBTOTAL"), {});
}

bool ControlEpson::CloseTicket()
{
    return llamar(QStringLiteral("CERRAR"), {QStringLiteral("T")});
}

bool ControlEpson::OpenInvoice(const QStringList &textos)
{
    static const std::map<QString, QString> tipos = {
        {QStringLiteral("F"), QStringLiteral("FC")}, {QStringLiteral("D"), QStringLiteral("ND")},
        {QStringLiteral("N"), QStringLiteral("NC")}, {QStringLiteral("M"), QStringLiteral("NC")},
        {QStringLiteral("T"), QStringLiteral("TF")}, {QStringLiteral("G"), QStringLiteral("RM")},
        {QStringLiteral("E"), QStringLiteral("FE")}};
    const QString clase = campo(textos, 0).trimmed().toUpper();
    const auto it = tipos.find(clase);
    // The customer of the document, from the texts of the opening: its name lines, address lines,
    // identity document (the printer's code 3 for a CUIT) and VAT letter. The opening's answer
    // decides: a customer the printer does not take leaves the document without one.
    const QString documento = campo(textos, 10).trimmed();
    llamar(QStringLiteral("CLIENTE"),
           {campo(textos, 8), campo(textos, 9), campo(textos, 13), campo(textos, 14), campo(textos, 15),
            documento.compare(u"CUIT", Qt::CaseInsensitive) == 0 ? QStringLiteral("3") : documento,
            campo(textos, 11), campo(textos, 7)});
    return llamar(QStringLiteral("ABRIR"),
                  {QStringLiteral("F"), it == tipos.end() ? clase : it->second, campo(textos, 2)});
}

bool ControlEpson::SendInvoiceItem(const QStringList &textos)
{
    QString c = conPunto(campo(textos, 1), 3);
    if (campo(textos, 4).trimmed().toUpper() == u"R")
        c = negado(c);
    return llamar(QStringLiteral("ITEM"),
                  {campo(textos, 0), c, conPunto(campo(textos, 2), 2), conPunto(campo(textos, 3), 2),
                   campo(textos, 7), campo(textos, 8), campo(textos, 9)});
}

bool ControlEpson::SendInvoicePerception(const QString &descripcion, const QString &, const QString &importe,
                                         const QString &)
{
    return llamar(QStringLiteral("TRIBUTO"), {descripcion, conPunto(importe, 2)});
}

bool ControlEpson::SendInvoicePayment(const QString &descripcion, const QString &importe,
                                      const QString &calificador)
{
    return llamar(QStringLiteral("PAGO"), {descripcion, conPunto(importe, 2), calificador});
}

bool ControlEpson::SubtotalInvoice(const QString &, const QString &)
{
    return llamar(QStringLiteral("SUBTOTAL"), {});
}

bool ControlEpson::CloseInvoice(const QString &, const QString &, const QString &)
{
    return llamar(QStringLiteral("CERRAR"), {QStringLiteral("F")});
}

bool ControlEpson::SendNonFiscalText(const QString &texto)
{
    return llamar(QStringLiteral("TEXTO"), {texto});
}

bool ControlEpson::CloseNonFiscal()
{
    return llamar(QStringLiteral("CERRARNF"), {});
}

} // namespace Rt_PrnFiscal
