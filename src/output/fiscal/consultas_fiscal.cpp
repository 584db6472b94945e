#include "output/fiscal/consultas_fiscal.h"

#include "document/numeracion/ast.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "platform/reloj.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/globales.h"

#include <algorithm>

namespace Rt_PrnFiscal {

namespace {

bool unoDeEstos(const QString &texto, std::initializer_list<const char *> valores)
{
    for (const char *v : valores)
        if (Textos::igualRecortado(texto, v))
            return true;
    return false;
}

// A number of the format "0#######".
QString ochoDigitos(double valor)
{
    return QStringLiteral("%1").arg(qint64(valor), 8, 10, QLatin1Char('0'));
}

// A point of sale under the format "0000": a number in four digits at least; a text that is no
// number stays as it is (an empty one empty).
QString cuatroDigitos(const QString &texto)
{
    const QString t = texto.trimmed();
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    if (!numero)
        return t;
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

QString sinNulos(QString texto)
{
    texto.remove(QChar(0));
    return texto;
}

// A library refusal: the code, one blank and the library's text of it.
void muestraRechazo(std::int32_t codigo, const QString &titulo)
{
    Dialogos::MsgBox(QString::number(codigo) + u' ' + DescripcionErrorFiscal(codigo), vbInformation, titulo);
}

// A ticket goes to the consumer whatever the book's letter: the printer keeps one ticket counter
// (the library's code 083 too), and a ticket of letter A, empty or R is numbered under X, so that
// its amounts go to the printer with their VAT on either back-end.
void letraDelTique(const QString &tipo, QString &Letra)
{
    if (tipo == u"TK" && unoDeEstos(Letra, {"A", "", "R"}))
        Letra = QStringLiteral("X");
}

// The last number and the capability a type needs, on the control back-end.
struct UltimoDelControl {
    bool puede = true;
    QString mensaje;
    QString ultimo;
};

UltimoDelControl ultimoDelControl(const QString &tipo, QString &Letra)
{
    const QString sinFactura =
        QStringLiteral("No se puede Emitir Factura en el Controlador Fiscal conectado");
    const bool letraA = Textos::igualRecortado(Letra, "A");
    UltimoDelControl u;
    if (tipo == u"TK") {
        u.puede = PuedeTique;
        u.mensaje = QStringLiteral("No se puede Emitir Tique en el Controlador Fiscal conectado");
        u.ultimo = Respuesta(5);
        letraDelTique(tipo, Letra);
    } else if (tipo == u"TKFC") {
        u.puede = PuedeTiqueFactura;
        u.mensaje = QStringLiteral("No se puede Emitir Tique-Factura en el Controlador Fiscal conectado");
        u.ultimo = letraA ? Respuesta(7) : Respuesta(5);
    } else if (tipo == u"FC") {
        u.puede = PuedeFactura;
        u.mensaje = sinFactura;
        u.ultimo = letraA ? Respuesta(7) : Respuesta(5);
    } else if (tipo == u"NC") {
        u.puede = PuedeFactura || PuedeTiqueFactura;
        u.mensaje = sinFactura;
        u.ultimo = letraA ? Respuesta(11) : Respuesta(12);
    } else if (tipo == u"RM") {
        u.puede = PuedeFactura;
        u.mensaje = sinFactura;
        u.ultimo = Respuesta(13);
    } else if (tipo == u"ND") {
        u.puede = PuedeFactura;
        u.mensaje =
            QStringLiteral("No se puede Emitir Factura/Nota de Debito en el Controlador Fiscal conectado");
        u.ultimo = letraA ? Respuesta(7) : Respuesta(5);
    }
    return u;
}

} // namespace

QString CodigoUltimoNumeroFiscal(const QString &TC, const QString &Letra)
{
    const QString tipo = TC.trimmed().toUpper();
    const QString letra = Letra.trimmed().toUpper();
    if (tipo == u"TK")
        return QStringLiteral("083");
    if (tipo == u"TKFC")
        return letra == u"A" ? QStringLiteral("081") : letra == u"B" ? QStringLiteral("082") : QString();
    if (tipo == u"NC") {
        if (letra == u"A")
            return QStringLiteral("112");
        if (letra == u"B" || letra == u"X")
            return QStringLiteral("113");
        return letra == u"C" ? QStringLiteral("114") : QString();
    }
    if (tipo == u"ND") {
        if (letra == u"A")
            return QStringLiteral("115");
        if (letra == u"B")
            return QStringLiteral("116");
        return letra == u"C" ? QStringLiteral("117") : QString();
    }
    return QString();
}

QString ConsultaUltimoNumeroFiscal(const QString &TC, const QString &Letra, bool *aceptada)
{
    BibliotecaFiscal &dll = biblioteca();
    dll.Conectar();
    QString buffer(60, QChar(0));
    const std::int32_t r =
        dll.ConsultarNumeroComprobanteUltimo(CodigoUltimoNumeroFiscal(TC, Letra), buffer, 60);
    if (r != 0)
        muestraRechazo(r, QStringLiteral("Atención"));
    if (aceptada)
        *aceptada = r == 0;
    return buffer;
}

QString ConsultaPuntoVentaFiscal(bool *aceptada)
{
    BibliotecaFiscal &dll = biblioteca();
    dll.Conectar();
    QString buffer(20, QChar(0));
    const std::int32_t r = dll.ConsultarNumeroPuntoDeVenta(buffer, 20);
    if (r != 0)
        muestraRechazo(r, QStringLiteral("PFGetSucursal_kd"));
    if (aceptada)
        *aceptada = r == 0;
    return buffer;
}

QString ObtienePuntoVentaFiscal(bool *aceptada)
{
    if (aceptada)
        *aceptada = true;
    if (ModGlobal::gModoPruebaFiscal)
        return QStringLiteral("0001");
    if (UsaDllFiscal())
        return ConsultaPuntoVentaFiscal(aceptada);
    ConsultaEstadoFiscal(QStringLiteral("C"));
    return Respuesta(4);
}

QString ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal, QString &Numero)
{
    if (ModGlobal::gModoPruebaFiscal) {
        // The books hand out the number that follows the last one recorded.
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(TC, Sucursal, Numero, Letra, modifica, true, QString(), QString(),
                                     false);
        return Sucursal + Numero + Letra;
    }
    if (!unoDeEstos(Letra, {"B", "A", "C", "X", "R"}))
        return QString();

    const QString tipo = TC.trimmed().toUpper();
    QString ultimo;
    if (UsaDllFiscal()) {
        // A refused query leaves the header's number as it is.
        bool aceptada = false;
        ultimo = sinNulos(ConsultaUltimoNumeroFiscal(tipo, Letra, &aceptada));
        if (!aceptada)
            return QString();
        const QString puntoVenta = sinNulos(ObtienePuntoVentaFiscal(&aceptada));
        if (!aceptada)
            return QString();
        Sucursal = cuatroDigitos(puntoVenta);
        letraDelTique(tipo, Letra);
    } else {
        if (!ConsultaEstadoFiscal(QStringLiteral("P")))
            return QString();
        PuedeFactura = Textos::igualRecortado(Respuesta(10), "S");
        PuedeTiqueFactura = Textos::igualRecortado(Respuesta(9), "S");
        PuedeTique = Textos::igualRecortado(Respuesta(8), "S");
        Sucursal = ObtienePuntoVentaFiscal();
        ConsultaEstadoFiscal(QStringLiteral("A"));
        const UltimoDelControl u = ultimoDelControl(tipo, Letra);
        if (!u.puede) {
            Dialogos::MsgBox(u.mensaje);
            return QString();
        }
        ultimo = u.ultimo;
    }
    Numero = ochoDigitos(Valor::Val(ultimo.trimmed()) + 1);
    return Sucursal + Numero + Letra;
}

void ConsultaFechaHoraFiscal(const QString &modo, const QString &fecha, const QString &hora)
{
    control().SetGetDateTime(modo, fecha, hora);
    CargarRespuesta();
}

QString ObtieneFechaFiscal()
{
    if (ModGlobal::gModoPruebaFiscal)
        return Reloj::hoy().toString(QStringLiteral("yyMMdd"));
    ConsultaFechaHoraFiscal(QStringLiteral("G"), QString(), QString());
    return Respuesta(3);
}

std::optional<qint64> NumeroComprobanteFiscal(QString texto)
{
    texto = sinNulos(texto).trimmed();
    if (texto.size() > 8 || !Textos::todoDigitos(texto))
        return std::nullopt;
    return texto.toLongLong();
}

std::optional<SerieFiscal> ConsultaSerieFiscal(const QString &TC, const QString &Letra)
{
    if (ModGlobal::gModoPruebaFiscal)
        return std::nullopt;
    const auto numero = NumeroComprobanteFiscal;
    const QString tipo = TC.trimmed().toUpper();
    SerieFiscal serie;
    try {
        std::optional<qint64> ultimo;
        if (UsaDllFiscal()) {
            BibliotecaFiscal &dll = biblioteca();
            dll.Conectar();
            QString buffer(60, QChar(0));
            if (dll.ConsultarNumeroComprobanteUltimo(CodigoUltimoNumeroFiscal(tipo, Letra), buffer, 60) != 0)
                return std::nullopt;
            ultimo = numero(buffer);
        } else {
            ControlFiscal &ocx = control();
            if (!ocx.Status(QStringLiteral("A")))
                return std::nullopt;
            QString letra = Letra;
            for (int i = 1; i <= 19; ++i)
                Respuesta(i) = ocx.Respuesta(i);
            serie.abierto = DocumentoAbiertoEnEstado(Respuesta(2));
            ultimo = numero(ultimoDelControl(tipo, letra).ultimo);
        }
        if (!ultimo)
            return std::nullopt;
        serie.ultimo = *ultimo;
    } catch (const ErrorVB &) {
        return std::nullopt;
    }
    return serie;
}

Moneda ImporteMaximoFiscal(const QString &TC)
{
    const QString tipo = TC.trimmed().toUpper();
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ImporteMaximoFiscal"));
    Moneda maximo;
    if (UsaDllFiscal()) {
        maximo = 15000;
        t.paso([&] {
            if (tipo == u"TK")
                maximo = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("ImporteMaxTKFis")));
            else if (tipo == u"TKFC")
                maximo = ToziJix2::TextoAImporte(ModGlobal::Cfg(QStringLiteral("ImporteMaxTKFCFis")));
        });
        if (maximo == Moneda())
            maximo = 5000;
        return maximo;
    }
    t.paso([] { ConsultaEstadoFiscal(QStringLiteral("C")); });
    t.paso([&] {
        if (tipo == u"TK") {
            maximo = 25000;
        } else if (tipo == u"TKFC" || tipo == u"NC") {
            maximo = ToziJix2::TextoAImporte(Respuesta(7));
            if (maximo == Moneda())
                maximo = 250000;
        } else {
            maximo = Moneda();
        }
    });
    return maximo;
}

} // namespace Rt_PrnFiscal
