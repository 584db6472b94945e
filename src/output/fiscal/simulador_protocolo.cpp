// The simulator's side of Epson's two fiscal protocols: each frame's command turned into the
// printer's operations, and the answer a real printer gives.
#include "output/fiscal/simulador_fiscal.h"

#include "platform/reloj.h"
#include "platform/textos.h"

#include <algorithm>
#include <map>

namespace {

using namespace ProtocoloFiscal;
using CodigosFiscales::CierreRechazado;
using CodigosFiscales::CierreZPendiente;
using CodigosFiscales::DocumentoYaAbierto;
using CodigosFiscales::LimiteJornada;
using CodigosFiscales::MemoriaLlena;
using CodigosFiscales::Ok;
using CodigosFiscales::OtroCircuito;
using CodigosFiscales::SinDocumentoAbierto;

QString campoTexto(const QList<QByteArray> &c, qsizetype i)
{
    return i < c.size() ? desdeTexto(c.at(i)) : QString();
}

// Digits with `decimales` implied decimals as text with a point ("12100", 2: "121.00"); nullopt
// for what is not all digits (a point, a sign, a blank field).
std::optional<QString> implicito(const QByteArray &digitos, int decimales)
{
    const QByteArray d = digitos.trimmed();
    if (!Textos::todoDigitos(d))
        return std::nullopt;
    const QByteArray r = d.rightJustified(decimales + 1, '0');
    if (decimales == 0)
        return QString::fromLatin1(r);
    return QString::fromLatin1(r.left(r.size() - decimales) + '.' + r.right(decimales));
}

// The customer's identity letter of the second generation as this printer's code ("3" CUIT).
QString tipoDocumentoSegunda(const QString &letra)
{
    static const std::map<QString, QString> codigos = {
        {QStringLiteral("T"), QStringLiteral("3")}, {QStringLiteral("L"), QStringLiteral("2")},
        {QStringLiteral("D"), QStringLiteral("1")}, {QStringLiteral("C"), QStringLiteral("4")},
        {QStringLiteral("P"), QStringLiteral("5")}, {QStringLiteral("V"), QStringLiteral("6")},
        {QStringLiteral("E"), QStringLiteral("7")}};
    const auto it = codigos.find(letra.trimmed().toUpper());
    return it == codigos.end() ? QString() : it->second;
}

// What a first-generation printer checks of a command's fields before it does it, as its layouts
// stand in protocolo_fiscal.h: the field counts of every documented layout, the numeric fields
// (never blank, digits only) and the longest text of each text field.
struct FormatoPrimera {
    QList<int> cuentas;
    QList<int> numericos;
    QList<std::pair<int, int>> largos; // field, longest text
};

const FormatoPrimera *formatoPrimera(quint8 comando)
{
    using namespace ProtocoloFiscal::Primera;
    static const std::map<quint8, FormatoPrimera> formatos = {
        {Estado, {{1}, {}, {}}},
        {CierreJornada, {{2}, {}, {}}},
        {AbrirTique, {{1}, {}, {}}},
        {TextoFiscal, {{1}, {}, {{0, 20}}}},
        {ItemTique, {{7, 9}, {1, 2, 3, 5, 6}, {{0, 20}}}},
        {SubtotalTique, {{2}, {}, {}}},
        {PagoTique, {{3}, {1}, {{0, 20}}}},
        {CerrarTique, {{1}, {}, {}}},
        {AbrirNoFiscal, {{0}, {}, {}}},
        {TextoNoFiscal, {{1}, {}, {{0, 40}}}},
        {CerrarNoFiscal, {{1}, {}, {}}},
        {FijarFechaHora, {{2}, {0, 1}, {}}},
        {FechaHora, {{0}, {}, {}}},
        {AbrirFactura, {{19}, {}, {{8, 40}, {9, 40}, {13, 30}, {14, 30}, {15, 30}}}},
        {ItemFactura, {{10, 12}, {1, 2, 3, 5, 6}, {{0, 20}, {7, 20}, {8, 20}, {9, 20}}}},
        {SubtotalFactura, {{2}, {}, {}}},
        {PagoFactura, {{3}, {1}, {{0, 20}}}},
        {CerrarFactura, {{3}, {}, {}}},
        {PercepcionFactura, {{4}, {2}, {}}},
    };
    const auto it = formatos.find(comando);
    return it == formatos.end() ? nullptr : &it->second;
}

bool formatoValido(const FormatoPrimera &f, const QList<QByteArray> &c)
{
    if (!f.cuentas.contains(int(c.size())))
        return false;
    for (const int i : f.numericos)
        if (!Textos::todoDigitos(c.at(i).trimmed()))
            return false;
    for (const auto &[i, largo] : f.largos)
        if (c.at(i).size() > largo)
            return false;
    return true;
}

// The field counts of every documented layout of a second-generation command (its fields after
// the extension), by the command's low byte for the document families.
QList<int> cuentasSegunda(quint16 comando)
{
    using namespace ProtocoloFiscal::Segunda;
    switch (comando) {
    case Estado:
    case FechaHora:
    case DatosFiscalizacion:
    case Contadores:
    case CierreZ:
    case CierreX:
    case AbrirTique:
        return {0};
    default:
        break;
    }
    const quint8 alto = quint8(comando >> 8), bajo = quint8(comando & 0xFF);
    if (alto != 0x0A && alto != 0x0B && alto != 0x0D && alto != 0x0E)
        return {};
    switch (bajo) {
    case 0x01:
        return {11, 12};
    case 0x02:
        return {10, 15};
    case 0x03:
    case 0x07:
        return {0};
    case 0x04:
        return {2, 5};
    case 0x05:
        return {3, 7};
    case 0x06:
        return alto == 0x0D ? QList<int>{6, 7} : QList<int>{6};
    case 0x20:
        return {2};
    default:
        return {};
    }
}

} // namespace

ContestacionFiscal SimuladorFiscal::atenderPrimera(quint8 comando, const QList<QByteArray> &c)
{
    using namespace ProtocoloFiscal::Primera;
    ContestacionFiscal r;
    const auto fin = [&](const RespuestaFiscal &f) {
        r.campos = {f.estadoImpresora.toLatin1(), f.estadoFiscal.toLatin1()};
        for (const QString &campo : f.campos)
            r.campos << texto(campo);
        r.perdida = f.perdida;
        return r;
    };
    const auto hacer = [&](const QString &operacion, const QStringList &campos) {
        r.operacion = operacion;
        return fin(atender(operacion, campos));
    };
    const auto rechazo = [&](int codigo) {
        r.operacion = QStringLiteral("RECHAZO");
        return fin(responder(codigo));
    };
    // The road of the open document a command belongs to: 0x4x the ticket's, 0x6x the invoice's.
    const auto delCircuito = [&](const char *circuito) {
        return !m_abierto || m_abierto->circuito == QLatin1String(circuito);
    };
    const QString t0 = campoTexto(c, 0);
    // A command whose fields are not in one of its layouts is refused before it is looked at.
    if (const FormatoPrimera *f = formatoPrimera(comando); f && !formatoValido(*f, c))
        return rechazo(CodigosFiscales::CampoInvalido);
    switch (comando) {
    case Estado:
        return hacer(QStringLiteral("ESTADO"), {t0});
    case CierreJornada:
        // A close is printed: "P" is its only print option.
        if (campoTexto(c, 1).trimmed().toUpper() != u"P")
            return rechazo(CodigosFiscales::CampoInvalido);
        r.larga = true;
        return hacer(QStringLiteral("CIERRE"), {t0});
    case FechaHora:
        return hacer(QStringLiteral("FECHA"), {});
    case FijarFechaHora:
        return fin(responder(m_abierto ? DocumentoYaAbierto : Ok));
    case AbrirTique:
        return hacer(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}});
    case TextoFiscal:
        return hacer(QStringLiteral("EXTRA"), {t0});
    case AbrirNoFiscal:
        return hacer(QStringLiteral("ABRIRNF"), {});
    case TextoNoFiscal:
        if (!m_abierto || m_abierto->circuito != u"N")
            return rechazo(m_abierto ? OtroCircuito : SinDocumentoAbierto);
        return hacer(QStringLiteral("TEXTO"), {t0});
    case CerrarNoFiscal:
        return hacer(QStringLiteral("CERRARNF"), {});
    case ItemTique:
    case ItemFactura: {
        if (!delCircuito(comando == ItemTique ? "T" : "F"))
            return rechazo(OtroCircuito);
        const auto cantidad = implicito(c.value(1), 3);
        const auto precio = implicito(c.value(2), 2);
        const auto iva = implicito(c.value(3), 2);
        const QString calificador = campoTexto(c, 4).trimmed();
        const bool resta = calificador == u"R" || calificador == u"m" || calificador == u"r";
        if (!cantidad || !precio || !iva || (!resta && calificador != u"M") || t0.size() > 40)
            return rechazo(CodigosFiscales::CampoInvalido);
        const auto interno =
            c.size() > 6 ? implicito(c.value(6), 8) : std::optional<QString>(QStringLiteral("0"));
        QStringList campos{t0,          resta ? u'-' + *cantidad : *cantidad, *precio, *iva,
                           calificador, interno.value_or(QStringLiteral("0"))};
        // An invoice item's extra description lines follow its internal tax.
        if (comando == ItemFactura)
            for (qsizetype i = 7; i < c.size() && i <= 9; ++i)
                campos << campoTexto(c, i);
        return hacer(QStringLiteral("ITEM"), campos);
    }
    case SubtotalTique:
    case SubtotalFactura:
        if (!delCircuito(comando == SubtotalTique ? "T" : "F"))
            return rechazo(OtroCircuito);
        return hacer(QStringLiteral("SUBTOTAL"), {});
    case PagoTique:
    case PagoFactura: {
        const QString calificador = campoTexto(c, 2).trimmed().toUpper();
        // A cancel with no document open is out of state (fiscal status bit 5).
        if (calificador == u"C")
            return m_abierto ? hacer(QStringLiteral("CANCELAR"), {}) : rechazo(SinDocumentoAbierto);
        if (!delCircuito(comando == PagoTique ? "T" : "F"))
            return rechazo(OtroCircuito);
        const auto importe = implicito(c.value(1), 2);
        if (!importe || (calificador != u"T" && calificador != u"D" && calificador != u"R"))
            return rechazo(CodigosFiscales::CampoInvalido);
        if (calificador == u"T")
            return hacer(QStringLiteral("PAGO"), {t0, *importe, calificador});
        // A discount ("D") or a surcharge ("R") on the whole document.
        return hacer(QStringLiteral("AJUSTE"), {t0, calificador == u"D" ? *importe : u'-' + *importe});
    }
    case PercepcionFactura: {
        if (!delCircuito("F"))
            return rechazo(OtroCircuito);
        const auto importe = implicito(c.value(2), 2);
        if (!importe)
            return rechazo(CodigosFiscales::CampoInvalido);
        return hacer(QStringLiteral("TRIBUTO"), {t0, *importe});
    }
    case CerrarTique:
        r.larga = true;
        return hacer(QStringLiteral("CERRAR"), {QStringLiteral("T")});
    case CerrarFactura:
        r.larga = true;
        return hacer(QStringLiteral("CERRAR"), {QStringLiteral("F")});
    case AbrirFactura: {
        static const std::map<QString, QString> tipos = {
            {QStringLiteral("F"), QStringLiteral("FC")}, {QStringLiteral("D"), QStringLiteral("ND")},
            {QStringLiteral("N"), QStringLiteral("NC")}, {QStringLiteral("M"), QStringLiteral("NC")},
            {QStringLiteral("T"), QStringLiteral("TF")}, {QStringLiteral("G"), QStringLiteral("RM")},
            {QStringLiteral("E"), QStringLiteral("FE")}};
        const auto tipo = tipos.find(t0.trimmed().toUpper());
        if (tipo == tipos.end())
            return rechazo(CodigosFiscales::CampoInvalido);
        if (m_abierto)
            return rechazo(DocumentoYaAbierto);
        // The customer of the document: name lines, address lines, identity document (CUIT: the
        // printer's code 3) and VAT letter; a customer the printer does not take leaves the document
        // without one, as this generation prints the customer block only when it is whole.
        const QString documento = campoTexto(c, 10).trimmed();
        atender(QStringLiteral("CLIENTE"),
                {campoTexto(c, 8), campoTexto(c, 9), campoTexto(c, 13), campoTexto(c, 14), campoTexto(c, 15),
                 documento.compare(u"CUIT", Qt::CaseInsensitive) == 0 ? QStringLiteral("3") : documento,
                 campoTexto(c, 11), campoTexto(c, 7)});
        return hacer(QStringLiteral("ABRIR"), {QStringLiteral("F"), tipo->second, campoTexto(c, 2)});
    }
    default:
        return rechazo(CodigosFiscales::ComandoInvalido);
    }
}

ContestacionFiscal SimuladorFiscal::atenderSegunda(quint16 comando, const QList<QByteArray> &todos)
{
    using namespace ProtocoloFiscal::Segunda;
    ContestacionFiscal r;
    // The document in progress as the fiscal status word's bits 0-3 tell it.
    const auto enCurso = [&]() -> quint16 {
        if (!m_abierto)
            return SinDocumento;
        const QString &t = m_abierto->tipo;
        return m_abierto->circuito == u"N" || t == u"RM" || t == u"OT" || t == u"FE" ? ConRemito
               : t == u"TK"                                                          ? ConTique
               : t == u"NC"                                                          ? ConNotaCredito
               : t == u"ND"                                                          ? ConNotaDebito
                                                                                     : ConFactura;
    };
    const quint16 extension = dePalabra(todos.value(0));
    const QList<QByteArray> c = todos.mid(1);
    const auto palabras = [&](quint16 retorno) {
        quint16 impresora = sinPapel ? quint16(ConError | SinPapel) : 0;
        quint16 fiscal = ModoFiscal;
        if (m_diaSinCierre)
            fiscal |= EnJornada;
        fiscal |= enCurso();
        return QList<QByteArray>{palabra(impresora), palabra(fiscal), palabra(retorno)};
    };
    const auto retornoDe = [](int resultado, const QString &operacion) -> quint16 {
        switch (resultado) {
        case Ok:
            return Exito;
        case CodigosFiscales::ComandoInvalido:
            return ProtocoloFiscal::Segunda::ComandoInvalido;
        case OtroCircuito:
            return InvalidoParaDocumento;
        case SinDocumentoAbierto:
        case DocumentoYaAbierto:
            return InvalidoParaEstado;
        case CierreZPendiente:
        case LimiteJornada:
            return resultado == LimiteJornada ? DemasiadosItems : NoEsPosibleAbrirJornada;
        case CodigosFiscales::CampoInvalido:
            return operacion == u"CLIENTE" ? CuitInvalido : CampoNumericoInvalido;
        case CodigosFiscales::SinPapel:
            return ProblemaPapel;
        case CodigosFiscales::MemoriaLlena:
            return ProtocoloFiscal::Segunda::MemoriaFiscalLlena;
        case CierreRechazado:
            return MaximoSuperado;
        default:
            return InvalidoParaEstado;
        }
    };
    const auto fin = [&](const RespuestaFiscal &f, const QString &operacion, QList<QByteArray> campos = {}) {
        r.operacion = operacion;
        r.campos = palabras(retornoDe(f.resultado, operacion));
        if (f.ok()) {
            if (campos.isEmpty())
                for (const QString &campo : f.campos)
                    campos << texto(campo);
            r.campos += campos;
        }
        r.perdida = f.perdida;
        return r;
    };
    const auto hacer = [&](const QString &operacion, const QStringList &campos) {
        return fin(atender(operacion, campos), operacion);
    };
    const auto rechazo = [&](int codigo, const QString &operacion = QStringLiteral("RECHAZO")) {
        return fin(responder(codigo), operacion);
    };
    // The family of the open document a command belongs to (the command's high byte).
    const auto familia = [&](quint16 cmd) -> bool {
        if (!m_abierto)
            return true;
        const quint16 d = enCurso();
        const quint8 alto = quint8(cmd >> 8);
        return (alto == 0x0A && d == ConTique) || (alto == 0x0B && (d == ConFactura || d == ConNotaDebito)) ||
               (alto == 0x0D && d == ConNotaCredito) || (alto == 0x0E && d == ConRemito);
    };
    const quint8 alto = quint8(comando >> 8), bajo = quint8(comando & 0xFF);
    const bool deDocumento = alto == 0x0A || alto == 0x0B || alto == 0x0D || alto == 0x0E;
    // A field count outside every documented layout of the command: too many or too few fields.
    if (const QList<int> cuentas = cuentasSegunda(comando);
        !cuentas.isEmpty() && !cuentas.contains(int(c.size()))) {
        r.operacion = QStringLiteral("RECHAZO");
        r.campos = palabras(c.size() > cuentas.last() ? CamposEnExceso : CamposEnDefecto);
        return r;
    }
    if (deDocumento && bajo != 0x01 && !familia(comando))
        return rechazo(OtroCircuito);
    if (comando == Estado)
        return fin(responder(Ok), QStringLiteral("ESTADO"));
    if (comando == FechaHora)
        return hacer(QStringLiteral("FECHA"), {});
    if (comando == DatosFiscalizacion) {
        const RespuestaFiscal f = atender(QStringLiteral("ESTADO"), {QStringLiteral("C")});
        return fin(f, QStringLiteral("ESTADO"),
                   {texto(QStringLiteral("SIMULADOR FISCAL")), texto(f.campos.value(0)), texto(puntoVenta)});
    }
    if (comando == Contadores) {
        const RespuestaFiscal f = atender(QStringLiteral("ESTADO"), {QStringLiteral("A")});
        // Last Z, last intervention, last B sale, last A sale, last non-fiscal, last non-fiscal
        // homologated (delivery notes), last B credit note, last A credit note.
        return fin(f, QStringLiteral("ESTADO"),
                   {QByteArray::number(m_cierresZ), "0", texto(f.campos.value(2)), texto(f.campos.value(4)),
                    "0", texto(f.campos.value(10)), texto(f.campos.value(9)), texto(f.campos.value(8))});
    }
    if (comando == CierreZ || comando == CierreX) {
        r.larga = true;
        return hacer(QStringLiteral("CIERRE"),
                     {comando == CierreZ ? QStringLiteral("Z") : QStringLiteral("X")});
    }
    if (comando == AbrirTique)
        return hacer(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}});
    if (comando == AbrirFactura || comando == AbrirNotaCredito || comando == AbrirRemito) {
        if (m_abierto)
            return rechazo(DocumentoYaAbierto);
        // Name lines, address lines, identity type and number, VAT responsibility, the two lines of
        // the associated document.
        const QString responsabilidad = campoTexto(c, 7).trimmed().toUpper();
        const RespuestaFiscal cliente =
            atender(QStringLiteral("CLIENTE"),
                    {campoTexto(c, 0), campoTexto(c, 1), campoTexto(c, 2), campoTexto(c, 3), campoTexto(c, 4),
                     tipoDocumentoSegunda(campoTexto(c, 5)), campoTexto(c, 6), responsabilidad});
        if (!cliente.ok())
            return rechazo(cliente.resultado, QStringLiteral("CLIENTE"));
        // The associated document: revision E's two lines (fields 9-10), or the TM-T900FA's last
        // field after three delivery-note lines.
        const QString asociado = c.size() == 12 ? campoTexto(c, 11) : campoTexto(c, 8) + campoTexto(c, 9);
        if (!asociado.trimmed().isEmpty())
            atender(QStringLiteral("ASOCIADO"), {asociado});
        const QString tipo =
            comando == AbrirNotaCredito ? QStringLiteral("NC")
            : comando == AbrirRemito
                ? ((extension & RemitoUsoInterno) ? QStringLiteral("FE") : QStringLiteral("OT"))
            : (extension & NotaDebito) ? QStringLiteral("ND")
                                       : QStringLiteral("TF");
        const QString letra = responsabilidad == u"I" ? QStringLiteral("A") : QStringLiteral("B");
        return hacer(QStringLiteral("ABRIR"), {QStringLiteral("T"), tipo, letra});
    }
    if (comando == ItemTique || comando == ItemFactura || comando == ItemNotaCredito ||
        comando == ItemRemito) {
        // Four extra description lines, the description, quantity and unit price (four implied
        // decimals), VAT rate (two), fixed internal taxes (four), internal-tax coefficient (eight),
        // unit of measure code, item code, MTX code, VAT condition code, units per package.
        // Revision E's ten fields, or the TM-T900FA's fifteen: two blank fields, the item code,
        // the unit of measure code and the VAT condition ("7" taxed, "1" not taxed, "2" exempt,
        // "0" none) follow.
        const auto cantidad = implicito(c.value(5), 4);
        const auto precio = implicito(c.value(6), 4);
        const auto iva = implicito(c.value(7), 2);
        const QByteArray fijo = c.value(8).trimmed();
        const auto interno =
            fijo.isEmpty() ? std::optional<QString>(QStringLiteral("0")) : implicito(fijo, 4);
        const bool coeficiente = c.value(9).trimmed().isEmpty() || Textos::todoDigitos(c.value(9).trimmed());
        if (!cantidad || !precio || !iva || !interno || !coeficiente)
            return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("ITEM"));
        if (c.size() == 15) {
            const QByteArray unidad = c.value(13).trimmed(), condicion = c.value(14).trimmed();
            if (!Textos::todoDigitos(unidad) || !Textos::todoDigitos(condicion))
                return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("ITEM"));
            // The VAT condition says whether the rate applies: taxed with no rate, or a rate on
            // an item not taxed, is refused.
            const bool conTasa = iva->toDouble() > 0;
            if ((condicion == "7") != conTasa)
                return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("ITEM"));
        }
        for (qsizetype i = 0; i < 4; ++i)
            if (!campoTexto(c, i).trimmed().isEmpty())
                atender(QStringLiteral("EXTRA"), {campoTexto(c, i)});
        const bool anula = extension & ItemAnulacion;
        // The printer takes the price as net unless the item says it is gross; the document keeps
        // its prices as its kind has them.
        QString unitario = *precio;
        const bool bruto = extension & ItemMontosBrutos;
        if (m_abierto && bruto != m_abierto->preciosConIva()) {
            const double factor = 1 + iva->toDouble() / 100;
            const double p = precio->toDouble();
            unitario = QString::number(bruto ? p / factor : p * factor, 'f', 6);
        }
        return hacer(QStringLiteral("ITEM"),
                     {campoTexto(c, 4), anula ? u'-' + *cantidad : *cantidad, unitario, *iva,
                      anula ? QStringLiteral("R") : QStringLiteral("M"), *interno});
    }
    if (comando == SubtotalTique || comando == SubtotalFactura || comando == SubtotalNotaCredito ||
        comando == SubtotalRemito) {
        const RespuestaFiscal f = atender(QStringLiteral("SUBTOTAL"), {});
        // Gross and net subtotals, two implied decimals.
        return fin(f, QStringLiteral("SUBTOTAL"),
                   {texto(f.campos.value(2)).trimmed(), texto(f.campos.value(7)).trimmed()});
    }
    if (comando == AjusteTique || comando == AjusteFactura || comando == AjusteNotaCredito ||
        comando == AjusteRemito) {
        const auto importe = implicito(c.value(1), 2);
        // Revision E's two fields, or the TM-T900FA's with the VAT rate, whose VAT the adjustment
        // takes down (or up, a surcharge).
        const std::optional<QString> tasa =
            c.size() == 2 ? std::optional<QString>(QStringLiteral("0")) : implicito(c.value(2), 2);
        if (!importe || !tasa)
            return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("AJUSTE"));
        return hacer(QStringLiteral("AJUSTE"),
                     {campoTexto(c, 0), (extension & AjusteRecargo) ? u'-' + *importe : *importe, *tasa});
    }
    if (comando == PagoTique || comando == PagoFactura || comando == PagoNotaCredito ||
        comando == PagoRemito) {
        // Revision E: extra description, description, amount; the TM-T900FA: extra description,
        // description, three optional fields, the agency's payment code, amount (two implied
        // decimals).
        const bool nuevo = c.size() == 7;
        const auto importe = implicito(c.value(nuevo ? 6 : 2), 2);
        const auto codigo = nuevo ? implicito(c.value(5), 0) : std::optional<QString>(QStringLiteral("0"));
        if (!importe || !codigo)
            return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("PAGO"));
        return hacer(QStringLiteral("PAGO"), {campoTexto(c, 1), *importe,
                                              (extension & PagoAnulacion) ? QStringLiteral("D") : QString()});
    }
    if (comando == PercepcionFactura || comando == PercepcionNotaCredito || comando == PercepcionRemito) {
        const auto importe = implicito(c.value(1), 2);
        if (!importe)
            return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("TRIBUTO"));
        return hacer(QStringLiteral("TRIBUTO"), {campoTexto(c, 0), *importe});
    }
    if (comando == CerrarTique || comando == CerrarFactura || comando == CerrarNotaCredito ||
        comando == CerrarRemito) {
        // The footer lines to replace: each its line number.
        for (const qsizetype i : {0, 2, 4})
            if (!Textos::todoDigitos(c.value(i).trimmed()))
                return rechazo(CodigosFiscales::CampoInvalido, QStringLiteral("CERRAR"));
        r.larga = true;
        const RespuestaFiscal f = atender(QStringLiteral("CERRAR"), {});
        // The document's number, its letter, total, VAT and change.
        return fin(f, QStringLiteral("CERRAR"));
    }
    if (comando == CancelarTique || comando == CancelarFactura || comando == CancelarNotaCredito ||
        comando == CancelarRemito)
        return m_abierto ? hacer(QStringLiteral("CANCELAR"), {}) : rechazo(SinDocumentoAbierto);
    return rechazo(CodigosFiscales::ComandoInvalido);
}
