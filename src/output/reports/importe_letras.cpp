#include "output/reports/importe_letras.h"

#include "platform/estado_global.h"
#include "platform/regional.h"

#include <cmath>
#include <QRegularExpression>

namespace ModGlobal {

namespace {

struct TablasPalabras {
    QString Unidades[10];
    QString Decenas[10];
    QString Decenas2[10];   // compound tens: "dieci", "veinti", "treinta y ", ...
    QString Especiales[16]; // 11 to 15
    QString Centenas[11];   // entry 10: "cien"
};
KD_GLOBAL(TablasPalabras, g_palabras);

// The number a whole-number text holds as the workstation reads it: "." groups thousands
// ("1.234"), "," is the decimal comma; nullopt when it is no number.
std::optional<double> leerEntero(const QString &texto)
{
    static const QRegularExpression miles(QStringLiteral("^\\s*-?\\d{1,3}(\\.\\d{3})+\\s*$"));
    if (miles.match(texto).hasMatch())
        return Regional::leerNumero(QString(texto).remove(u'.'));
    return Regional::leerNumero(texto);
}

// The words of a group of three digits.
QString palabrasDeGrupo(const TablasPalabras &p, const QString &grupo)
{
    const int h = grupo[0].digitValue(), t = grupo[1].digitValue(), u = grupo[2].digitValue();
    QString centenas;
    if (h != 0)
        centenas = grupo == u"100" ? p.Centenas[10] : p.Centenas[h];
    QString resto;
    const int dos = t * 10 + u;
    if (u == 0)
        resto = p.Decenas[t];
    else if (dos >= 11 && dos <= 15)
        resto = p.Especiales[dos];
    else
        resto = p.Decenas2[t] + p.Unidades[u];
    return centenas + u' ' + resto + u' ';
}

} // namespace

void CargaTablasPalabras()
{
    TablasPalabras &p = g_palabras;
    const char *unidades[] = {"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    const char *decenas[] = {"",          "diez",    "veinte",  "treinta", "cuarenta",
                             "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    const char *decenas2[] = {
        "",           "dieci",      "veinti",     "treinta y ", "cuarenta y ", "cincuenta y ",
        "sesenta y ", "setenta y ", "ochenta y ", "noventa y "};
    const char *centenas[] = {"",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
                              "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos",
                              "cien"};
    for (int i = 0; i < 10; ++i) {
        p.Unidades[i] = QString::fromLatin1(unidades[i]);
        p.Decenas[i] = QString::fromLatin1(decenas[i]);
        p.Decenas2[i] = QString::fromLatin1(decenas2[i]);
    }
    for (int i = 0; i < 11; ++i)
        p.Centenas[i] = QString::fromLatin1(centenas[i]);
    const char *especiales[] = {"once", "doce", "trece", "catorce", "quince"};
    for (int i = 0; i < 5; ++i)
        p.Especiales[11 + i] = QString::fromLatin1(especiales[i]);
}

QString NumeroEnLetras(const QString &Numero)
{
    CargaTablasPalabras();
    const TablasPalabras &p = g_palabras;
    const double valor = leerEntero(Numero).value_or(0);
    const bool negativo = valor < 0;
    const double absoluto = std::nearbyint(std::fabs(valor));
    if (absoluto < 1)
        return QStringLiteral("cero");

    // Six groups of three digits, the units first: the written form knows four (up to the thousands
    // of millions); the two above them are the billions and thousands of billions.
    constexpr int Grupos = 6;
    const QString digitos =
        QString::number(absoluto, 'f', 0).rightJustified(3 * Grupos, u'0').right(3 * Grupos);
    QString grupos[Grupos];
    for (int i = 0; i < Grupos; ++i)
        grupos[i] = digitos.mid(3 * (Grupos - 1 - i), 3);
    // Below the billions: what decides "millón" and "millones".
    const qint64 bajo = digitos.right(12).toLongLong();
    int ultimo = Grupos - 1;
    while (ultimo > 0 && grupos[ultimo] == u"000")
        --ultimo;

    QString texto;
    bool sinPalabras[Grupos] = {};
    for (int i = 0; i <= ultimo; ++i) {
        if (!sinPalabras[i])
            texto = palabrasDeGrupo(p, grupos[i]) + texto;
        if ((i == 0 || i == 2 || i == 4) && i + 1 < Grupos && grupos[i + 1] != u"000")
            texto = QStringLiteral(" mil ") + texto;
        if (i == 1 && bajo > 999999) {
            if (bajo > 1999999) {
                texto = QStringLiteral(" millones ") + texto;
            } else {
                texto = QStringLiteral("un millón ") + texto;
                sinPalabras[2] = true;
            }
        }
        if (i == 3 && absoluto > 999999999999.0) {
            if (absoluto > 1999999999999.0) {
                texto = QStringLiteral(" billones ") + texto;
            } else {
                texto = QStringLiteral("un billón ") + texto;
                sinPalabras[4] = true;
            }
        }
    }
    texto = texto.simplified();
    if (texto.isEmpty())
        return QStringLiteral("cero");
    if (negativo)
        texto = QStringLiteral("menos ") + texto;
    return texto.trimmed();
}

QString ImporteEnLetras(const QString &Importe, const Valor &Ancho, const QString &Moneda,
                        const QString &Cuarto)
{
    Q_UNUSED(Cuarto);
    const QString moneda = Moneda.isEmpty() ? QStringLiteral(" ") : u' ' + Moneda.trimmed() + u' ';
    const QChar separador = Regional::SeparadorDecimal;
    const int ancho = Ancho.esEmpty() ? 0 : Ancho.CInt();
    const auto conAncho = [ancho](QString s) {
        while (s.endsWith(u' '))
            s.chop(1);
        return ancho != 0 ? s.leftJustified(ancho, u' ', true) : s;
    };
    const QString importe = QString(Importe).remove(u' ');
    const qsizetype coma = importe.indexOf(separador);
    if (coma < 0)
        return conAncho(NumeroEnLetras(importe) + moneda) + QStringLiteral(" con 00/100");
    const QString entero = importe.left(coma);
    const QString centavos = importe.mid(coma + 1, 2).leftJustified(2, u'0');
    bool numero = false;
    const int c = centavos.toInt(&numero);
    if (numero && c >= 1)
        return conAncho(NumeroEnLetras(entero) + moneda + QStringLiteral("con ") + centavos +
                        QStringLiteral("/100"));
    return conAncho(NumeroEnLetras(entero) + moneda);
}

} // namespace ModGlobal
