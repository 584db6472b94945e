#include "util/formato.h"

#include "platform/regional.h"
#include "util/ajustes.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <cmath>
#include <cstdlib>

namespace ModGlobal {

namespace {

// The number of currency digits of the regional settings.
constexpr int DigitosMoneda = 2;
// The widest text an amount is brought to.
constexpr int AnchoMaximoImporte = 25;

[[noreturn]] void argumentoInvalido()
{
    throw ErrorVB(ErroresVB::InvalidProcedureCall,
                  QStringLiteral("Llamada a procedimiento o argumento no válido"));
}

// A raw amount (ten-thousandths) rounded half to even to n decimals (n < 4), scaled by 10^n.
std::int64_t redondearCrudo(std::int64_t crudo, int n)
{
    std::int64_t d = 1;
    for (int i = n; i < 4; ++i)
        d *= 10;
    std::int64_t q = crudo / d;
    const std::int64_t resto2 = std::llabs(crudo % d) * 2;
    if (resto2 > d || (resto2 == d && q % 2 != 0))
        q += crudo < 0 ? -1 : 1;
    return q;
}

// Digits grouped in thousands with the regional separator.
QString agrupar(const QString &digitos)
{
    QString r;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += Regional::SeparadorMiles;
        r += digitos[i];
    }
    return r;
}

// A value rounded half away from zero to whole units, with at least `minimo` digits and a minus
// sign when negative (what the masks "#####00" and "##########00" give).
QString enteroConDigitos(double v, int minimo)
{
    const double r = std::round(v);
    QString s = QString::number(std::fabs(r), 'f', 0).rightJustified(minimo, u'0');
    return r < 0 ? u'-' + s : s;
}

// Hours and minutes of a text "h:m" (leading numbers; without ":" the whole text is the hours).
double separarHora(const QString &hora)
{
    const qsizetype dp = hora.indexOf(u':');
    if (dp < 0)
        return Valor::Val(hora) * 60;
    return Valor::Val(hora.left(dp)) * 60 + Valor::Val(hora.mid(dp + 1));
}

bool esLetraFecha(QChar c)
{
    const QChar l = c.toLower();
    return l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's';
}

} // namespace

bool TextoABooleano(QString &texto, bool listaFalsos)
{
    if (texto.isEmpty())
        texto = QStringLiteral("0");
    return TextoABooleano(std::as_const(texto), listaFalsos);
}

bool TextoABooleano(const QString &texto, bool listaFalsos)
{
    const QString t = texto.isEmpty() ? QStringLiteral("0") : texto.toUpper();
    if (listaFalsos) {
        static const QStringList falsos = {QStringLiteral("FALSE"), QStringLiteral("FALSO"),
                                           QStringLiteral("0"), QStringLiteral("NO"), QStringLiteral("N")};
        return !falsos.contains(t);
    }
    static const QStringList verdaderos = {QStringLiteral("TRUE"), QStringLiteral("VERDADERO"),
                                           QStringLiteral("-1"),   QStringLiteral("1"),
                                           QStringLiteral("SI"),   QStringLiteral("S")};
    return verdaderos.contains(t);
}

QString FormatoFechaHora()
{
    return QStringLiteral("dd/mm/yy hh:mm");
}

QString FormatoFecha()
{
    return QStringLiteral("dd/mm/yy");
}

QString FormatoHora()
{
    return QStringLiteral("hh:mm");
}

QString FormateaFecha(const QDateTime &momento, const QString &mascara)
{
    struct Pieza {
        QChar letra; // lower case; null for a literal
        int largo = 0;
        QString literal;
    };
    QList<Pieza> piezas;
    for (qsizetype i = 0; i < mascara.size();) {
        if (!esLetraFecha(mascara[i])) {
            piezas.append({QChar(), 0, QString(mascara[i])});
            ++i;
            continue;
        }
        const QChar l = mascara[i].toLower();
        qsizetype j = i;
        while (j < mascara.size() && mascara[j].toLower() == l)
            ++j;
        piezas.append({l, int(j - i), QString()});
        i = j;
    }
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    const auto num = [](int v, int largo) {
        return largo >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
    };
    QString r;
    QChar anterior;
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        const Pieza &p = piezas[i];
        if (p.letra.isNull()) {
            r += p.literal;
            continue;
        }
        QChar siguiente;
        for (qsizetype k = i + 1; k < piezas.size() && siguiente.isNull(); ++k)
            siguiente = piezas[k].letra;
        switch (p.letra.unicode()) {
        case u'd':
            r += num(fecha.day(), p.largo);
            break;
        case u'm':
            if (anterior == u'h' || siguiente == u's')
                r += num(hora.minute(), p.largo);
            else
                r += num(fecha.month(), p.largo);
            break;
        case u'y':
            r += p.largo >= 3 ? QString::number(fecha.year())
                              : QString::number(fecha.year() % 100).rightJustified(2, u'0');
            break;
        case u'h':
            r += num(hora.hour(), p.largo);
            break;
        case u'n':
            r += num(hora.minute(), p.largo);
            break;
        case u's':
            r += num(hora.second(), p.largo);
            break;
        default:
            break;
        }
        anterior = p.letra;
    }
    return r;
}

QString FmtMoneda(const Valor &valor, int decimales, bool miles, int ancho)
{
    const QString texto = valor.texto();
    if (decimales == -3)
        return texto;
    int n = decimales == -1 ? Valor(Valor::Val(gCantidadDecimales)).CInt() : decimales;
    if (n == 0)
        n = DigitosMoneda;
    if (n == -2)
        n = 0;
    if (n < 0)
        argumentoInvalido();

    const std::int64_t crudo = ToziJix2::TextoAImporte(texto).crudo();
    const int escala = std::min(n, 4);
    const std::int64_t v = n < 4 ? redondearCrudo(crudo, n) : crudo;
    QString digitos = QString::number(v < 0 ? -static_cast<quint64>(v) : static_cast<quint64>(v));
    digitos = digitos.rightJustified(escala + 1, u'0');
    const QString entera = digitos.left(digitos.size() - escala);
    QString resultado = v < 0 ? QStringLiteral("-") : QString();
    resultado += miles ? agrupar(entera) : entera;
    if (n > 0)
        resultado += Regional::SeparadorDecimal + digitos.right(escala) + QString(n - escala, u'0');
    if (ancho > 0)
        resultado = ToziJix2::Rellena(resultado, std::min(ancho, AnchoMaximoImporte));
    return resultado;
}

QString FmtMonedaPunto(const Valor &valor, int decimales, bool miles)
{
    return FmtMoneda(valor, decimales, miles, 0).replace(u',', u'.');
}

double HorasAMinutos(const QString &hora, const QString &horas, const QString &minutos, bool soloSeparar)
{
    if (soloSeparar)
        return separarHora(hora);
    if (const auto f = Regional::leerFecha(hora))
        return f->time().hour() * 60 + f->time().minute();
    if (!hora.trimmed().isEmpty())
        return separarHora(hora);
    const double h = Valor::Val(horas);
    const double m = Valor::Val(minutos);
    return h > 0 || m > 0 ? h * 60 + m : 0;
}

QString MinutosAHoras(const Valor &minutos, std::int32_t &horas, std::int32_t &mins, bool forzarDosPuntos)
{
    QString separador = Ajustes::leer(QStringLiteral("SeparadorHora"));
    if (forzarDosPuntos || separador.trimmed().isEmpty())
        separador = QStringLiteral(":");
    if (separador != u".") {
        const std::int32_t total = minutos.CLng();
        horas = total / 60;
        mins = total % 60;
        return enteroConDigitos(horas, 2) + separador + enteroConDigitos(mins, 2);
    }
    const double h = std::round(minutos.CDbl() / 60 * 100) / 100;
    const double entera = std::trunc(h);
    const QString parteEntera = entera == 0 ? QString() : QString::number(std::fabs(entera), 'f', 0);
    const int centesimos = int(std::lround(std::fabs(h - entera) * 100));
    return (h < 0 ? QStringLiteral("-") : QString()) + parteEntera + u'.' +
           QString::number(centesimos).rightJustified(2, u'0');
}

QString MinutosAHoras(const Valor &minutos, bool forzarDosPuntos)
{
    std::int32_t h = 0, m = 0;
    return MinutosAHoras(minutos, h, m, forzarDosPuntos);
}

void TeclaHoraTextBox(CajaDeTexto &caja, int &tecla)
{
    if (tecla != 32)
        return;
    Trampa t{QString()};
    QString trabajo;
    t.paso([&] {
        tecla = 0;
        trabajo = caja.texto().trimmed();
    });
    t.paso([&] {
        if (trabajo.isEmpty())
            caja.fijarLargoMaximo(0);
    });
    t.paso([&] {
        const qsizetype dp = trabajo.indexOf(u':');
        if (dp >= 0) {
            if (Valor::Val(trabajo.mid(dp + 1)) > 60) {
                trabajo = trabajo.left(dp) + QStringLiteral(":00");
                caja.fijarTexto(trabajo);
                caja.seleccionar(int(trabajo.size()) - 2, 2);
            }
            return;
        }
        trabajo = ToziJix2::QuitaCaracteres(trabajo, u':');
        trabajo = enteroConDigitos(Valor::Val(trabajo), 2).trimmed() + QStringLiteral(":00");
        caja.fijarTexto(trabajo);
        caja.seleccionar(int(trabajo.size()) - 2, 2);
        caja.fijarLargoMaximo(int(trabajo.size()) + 2);
    });
}

QString SeparadorDecimal()
{
    return Regional::textoDouble(10.0 / 3).contains(u',') ? QStringLiteral(",") : QStringLiteral(".");
}

int DiasDelMes(const QString &mes, const QString &anio)
{
    const int m = Valor(mes).CInt();
    int a = Valor(anio).CInt();
    if (a >= 0 && a <= 29)
        a += 2000;
    else if (a >= 30 && a <= 99)
        a += 1900;
    const QDate primero = QDate(a, 1, 1).addMonths(m - 1);
    if (!primero.isValid())
        argumentoInvalido();
    return primero.daysInMonth();
}

int TemaDeEstilo(int estilo)
{
    switch (estilo) {
    case 0:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return 2;
    }
}

QString ExtraeValorEntre(const QString &texto, const QString &inicio, const QString &fin)
{
    const qsizetype pi = texto.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (pi < 0)
        return {};
    const qsizetype pf = texto.indexOf(fin, pi, Qt::CaseInsensitive);
    if (pf < 0)
        return {};
    const qsizetype largo = pf - pi - inicio.size();
    if (largo <= 0)
        return {};
    return ToziJix2::QuitaCaracteres(texto.mid(pi + inicio.size(), largo), u'=').trimmed();
}

QString ObtieneToken(const QString &texto, int n, const QString &separador)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || n < 1)
        return {};
    const QStringList items =
        separador.isEmpty() ? QStringList{t} : t.split(separador, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return n <= items.size() ? items[n - 1].trimmed() : QString();
}

int BuscaEnArreglo(const QStringList &arreglo, const QString &texto, int inicio)
{
    if (inicio < 0)
        throw ErrorVB(ErroresVB::SubscriptOutOfRange,
                      QStringLiteral("El subíndice está fuera del intervalo"));
    for (qsizetype i = inicio; i < arreglo.size(); ++i)
        if (arreglo[i].compare(texto, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool TieneApostrofo(const QString &texto)
{
    return texto.contains(u'\'');
}

} // namespace ModGlobal
