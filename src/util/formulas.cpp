/*
 * Evaluates formulas given as text, with variables, functions and arithmetic. Formula first stores
 * the assignments found in the text, then ParseFormula replaces names by values and expands
 * function calls, and Calcular reduces what remains to a result. The two call each other
 * recursively and share one nesting counter. Intermediate results travel as text, written with the
 * object's decimal separator, and are read again by the next step. ResultadoLiteral is shared
 * state: FunctionVal clears it and sets it after a result made of digits in another base, and
 * Calcular then leaves such a text uncalculated. Variables keep their values between calls.
 */
#include "util/formulas.h"

#include "platform/decimal.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/valor.h"

#include <cmath>
#include <limits>
#include <QRandomGenerator>

namespace {

// The built-ins that FunctionVal computes itself, each with its opening parenthesis.
const QString ListaIncorporadas = QStringLiteral(
    "Int( Fix( Abs( Sgn( Sqr( Cos( Sin( Tan( Atn( Exp( Log( Ln( Log10( Round( Hex( Dec2Hex( Oct( "
    "Dec2Oct( Bin2Dec( Hex2Dec( Oct2Dec( ");
// Finding one of these makes Calcular run the precedence pass and leave literal mode; a text with
// just + and - needs neither.
const QString OperadoresAltos = QStringLiteral("%^*/\\");
const QString OperadoresTodos = QStringLiteral("%^*/\\+-");
// Returned by maxMinBin as the result text when a VB error stops the calculation of its arguments.
const QString ErrorMaxMinBin =
    QStringLiteral("Error: hay que usarla con @ o alguna variable no está definida");
// The limit counts Calcular and ParseFormula together, since both increase the same counter while
// they call each other.
constexpr int ProfundidadMaxima = 200;

bool contieneAlguno(const QString &texto, const QString &caracteres)
{
    for (QChar c : caracteres)
        if (texto.contains(c))
            return true;
    return false;
}

// These characters make up a name, so any other character ends it: Num1 is not found inside Num10,
// but it is found in Num1+2.
bool esDeNombre(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}
bool esCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}
// Both separators are accepted here; ConvDecimal later decides which one is the decimal separator.
bool esDeNumero(QChar c)
{
    return esCifra(c) || c == u'.' || c == u',';
}
// At least one real digit is required, so a lone "," or "." is not taken for a number.
bool esCifras(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), esDeNumero) &&
           std::any_of(s.begin(), s.end(), esCifra);
}

[[noreturn]] void llamadaNoValida()
{
    throw ErrorVB(ErroresVB::InvalidProcedureCall,
                  QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}
[[noreturn]] void desborde()
{
    throw ErrorVB(ErroresVB::Overflow, QStringLiteral("Desbordamiento"));
}

// The arguments of a call split at the commas outside parentheses.
QStringList partirArgumentos(const QString &args)
{
    // There is at least one part: an empty text gives a list with one empty element, so callers
    // may read the first one without a test. "Max(1,2),3" gives "Max(1,2)" and "3", because the
    // inner comma is at level 1.
    QStringList partes;
    int nivel = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u'(')
            ++nivel;
        else if (args[i] == u')')
            --nivel;
        else if (args[i] == u',' && nivel == 0) {
            partes << args.mid(inicio, i - inicio);
            inicio = i + 1;
        }
    }
    partes << args.mid(inicio);
    return partes;
}

// Every whole name of `nombres` in the formula replaced by "(" + its value + ")", in one pass, so a
// value that holds a parameter's name is never replaced again.
QString sustituir(const QString &formula, const QStringList &nombres, const QStringList &valores)
{
    QString r;
    for (qsizetype i = 0; i < formula.size();) {
        if (!esDeNombre(formula[i])) {
            r += formula[i++];
            continue;
        }
        qsizetype j = i;
        while (j < formula.size() && esDeNombre(formula[j]))
            ++j;
        const QString palabra = formula.mid(i, j - i);
        qsizetype k = 0;
        while (k < nombres.size() && palabra.compare(nombres[k], Qt::CaseInsensitive) != 0)
            ++k;
        // The parentheses keep a value that is itself an expression as one operand: with Num =
        // 1+2, Num*2 becomes (1+2)*2. A name without a matching value gives "()", which Calcular
        // reduces to an empty text.
        r += k < nombres.size() ? u'(' + valores.value(k) + u')' : palabra;
        i = j;
    }
    return r;
}

// Whether the text begins with the whole name (x+1 begins with x, xy+1 does not).
bool empiezaConNombre(const QString &texto, const QString &nombre)
{
    // The character after the name must not continue it, otherwise a value such as xy+1 would
    // count as a use of x.
    return !nombre.isEmpty() && texto.startsWith(nombre, Qt::CaseInsensitive) &&
           (texto.size() == nombre.size() || !esDeNombre(texto[nombre.size()]));
}

// The precedence pass: every operation of high precedence that the strict left-to-right reading
// would take apart is put in parentheses with both of its operands. Levels, tightest first: %, ^,
// then * and /, then \, then + and -; operators of one level group from the left. An operation
// that starts its group stays bare, since the left-to-right reading gives its value first, so
// 1 + 2 * 3 + 4 * 5 becomes 1 + (2 * 3) + (4 * 5) and 2 ^ 3 * 2 stays as it is. A minus in front
// of a number is its sign; in front of anything else it becomes (0-...). A missing ")" is supplied.
class Precedencias {
public:
    // Keeps a reference, not a copy: the text must outlive the object and stay unchanged until
    // resultado returns.
    explicit Precedencias(const QString &texto) : s(texto) {}

    QString resultado()
    {
        QString r;
        // expresion(0) stops at the end of the text or at an unmatched ")". Copying that ")" moves
        // the position on, so the loop ends.
        while (i < s.size()) {
            r += expresion(0).texto;
            if (i < s.size()) // a ")" without its "(": left for the parentheses step to drop
                r += s[i++];
        }
        return r;
    }

private:
    struct Parte {
        QString texto;
        bool compuesta = false; // holds an operator outside parentheses
    };

    static int nivel(QChar c)
    {
        switch (c.unicode()) {
        case u'%':
            return 4;
        case u'^':
            return 3;
        case u'*':
        case u'/':
            return 2;
        case u'\\':
            return 1;
        case u'+':
        case u'-':
            return 0;
        default:
            return -1;
        }
    }
    // Text that is a single operand gets no extra parentheses; a group already in parentheses
    // counts as one.
    static QString cerrada(const Parte &p) { return p.compuesta ? u'(' + p.texto + u')' : p.texto; }

    // Reads operators of level minimo or tighter and leaves looser ones to the caller. For 1+2*3
    // the call at level 0 reads 1 and +, then asks for level 1 on the right; that call takes 2*3
    // as a compound part, and the result is 1+(2*3).
    Parte expresion(int minimo)
    {
        Parte izq = unario();
        while (i < s.size()) {
            const QChar op = s[i];
            const int n = nivel(op);
            if (n < minimo || n < 0)
                break;
            ++i;
            // Asking for a level one higher on the right makes equal operators group from the
            // left: in 8/4/2 the right side of the first division is 4 alone, so the value is 1
            // and not 4.
            const Parte der = expresion(n + 1);
            izq = {izq.texto + op + cerrada(der), true};
        }
        return izq;
    }

    Parte unario()
    {
        QString blancos;
        while (i < s.size() && s[i] == u' ')
            blancos += s[i++];
        // LeeNumero knows no plus sign, so one left in place would be read as an operator: 2*+3
        // would be taken as 2 times nothing, plus 3, which gives 3 instead of 6.
        if (i < s.size() && s[i] == u'+') { // a plus in front is no sign: dropped
            ++i;
            const Parte p = unario();
            return {blancos + p.texto, p.compuesta};
        }
        if (i < s.size() && s[i] == u'-') {
            qsizetype j = i + 1;
            while (j < s.size() && s[j] == u' ')
                ++j;
            // The sign stays attached to the number and so binds tighter than any operator: -2^2
            // is read as (-2)^2 and gives 4.
            if (j < s.size() && esDeNumero(s[j])) {
                ++i;
                const Parte p = primario();
                return {blancos + u'-' + p.texto, false};
            }
            ++i;
            // Writing the negation as a subtraction keeps two signs from meeting once the inner
            // group is replaced by its value: -(-5)*2 becomes (0-(-5))*2, which gives 10.
            return {blancos + QStringLiteral("(0-") + cerrada(unario()) + u')', false};
        }
        const Parte p = primario();
        return {blancos + p.texto, false};
    }

    // Operand text and parenthesised groups side by side, up to the next operator or ")".
    Parte primario()
    {
        QString r;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == u')')
                break;
            if (c == u'(') {
                ++i;
                r += u'(' + expresion(0).texto + u')';
                // The closing parenthesis was already written above, so a missing one in the input
                // is supplied and a present one is just skipped.
                if (i < s.size() && s[i] == u')')
                    ++i;
                continue;
            }
            // A quoted text is copied whole, so operators and parentheses inside it do not affect
            // the grouping. Without a closing quote it reaches to the end.
            if (c == u'"') {
                const qsizetype fin = s.indexOf(u'"', i + 1);
                const qsizetype hasta = fin < 0 ? s.size() : fin + 1;
                r += s.mid(i, hasta - i);
                i = hasta;
                continue;
            }
            if (nivel(c) >= 0) {
                // The sign of an exponent (1,5E-07) belongs to the number.
                const bool exponente = (c == u'+' || c == u'-') && i + 1 < s.size() && esCifra(s[i + 1]) &&
                                       !r.isEmpty() && (r.back() == u'E' || r.back() == u'e') &&
                                       esCifras(r.chopped(1).trimmed());
                // Without this exception 1,5E-07 would be cut at the minus and become a
                // subtraction.
                if (!exponente)
                    break;
            }
            r += c;
            ++i;
        }
        return {r, false};
    }

    const QString &s;
    qsizetype i = 0;
};

// Counts the nesting of the evaluator's recursive members.
class Anidamiento {
public:
    explicit Anidamiento(int &profundidad) : m_p(profundidad)
    {
        if (++m_p > ProfundidadMaxima) {
            // The destructor does not run for an object whose constructor throws, so the count has
            // to be taken back here, or later calculations would start with less depth available.
            --m_p;
            throw ErrorVB(28, QStringLiteral("Espacio de pila insuficiente"));
        }
    }
    ~Anidamiento() { --m_p; }
    Anidamiento(const Anidamiento &) = delete;
    Anidamiento &operator=(const Anidamiento &) = delete;

private:
    int &m_p;
};

// The hexadecimal or octal digits of a whole number as the language writes them: a negative
// number in its 16-bit form when it fits, else in its 32-bit form.
QString digitosEnBase(double x, int base)
{
    const double r = std::nearbyint(x);
    // Written as a negated condition so that a NaN, for which both comparisons are false, also
    // ends in the overflow error.
    if (!(r >= double(std::numeric_limits<std::int32_t>::min()) &&
          r <= double(std::numeric_limits<std::int32_t>::max())))
        desborde();
    const auto n = std::int32_t(r);
    // Numbers from -32768 to -1 pass through 16 bits, the others through 32: -1 gives FFFF in
    // hexadecimal, and -40000 gives FFFF63C0.
    const std::uint32_t u = n >= -32768 && n < 0 ? std::uint32_t(std::uint16_t(n)) : std::uint32_t(n);
    return QString::number(u, base).toUpper();
}

} // namespace

// Fills the function list through NewFunction. Position matters: entries up to
// CantidadPredefinidas cannot be redefined later, so adding or moving one here has to agree with
// that constant. An "@" in a formula marks a function that FunctionVal computes in code; the other
// formulas are expanded as text.
cFormulas::cFormulas() : m_separador(Regional::SeparadorDecimal)
{
    const QString variadicos = QStringLiteral("Num1,Num2,...");
    // The final "..." makes ConvertirParametros add one operand per extra argument, joined by the
    // character just before the dots.
    NewFunction(QStringLiteral("Sum"), variadicos, QStringLiteral("Num1+Num2+..."));
    NewFunction(QStringLiteral("Subs"), variadicos, QStringLiteral("Num1-Num2-..."));
    NewFunction(QStringLiteral("Mult"), variadicos, QStringLiteral("Num1*Num2*..."));
    NewFunction(QStringLiteral("Max"), QStringLiteral("Num1,Num2"), QStringLiteral("@Max(Num1,Num2)"));
    NewFunction(QStringLiteral("Min"), QStringLiteral("Num1,Num2"), QStringLiteral("@Min(Num1,Num2)"));
    NewFunction(QStringLiteral("Rnd"), QString(), QStringLiteral("@Rnd"));
    NewFunction(QStringLiteral("Bin"), QStringLiteral("Num,Precision"),
                QStringLiteral("@Bin(Num,Precision)"));
    NewFunction(QStringLiteral("Dec2Bin"), QStringLiteral("Num"), QStringLiteral("Bin(Num)"));
    NewFunction(QStringLiteral("Dec2Bin2"), QStringLiteral("Num,Precision"),
                QStringLiteral("Bin(Num,Precision)"));
    NewFunction(QStringLiteral("LogX"), QStringLiteral("Num,Base"), QStringLiteral("Log(Num)/Log(Base)"));
    NewFunction(QStringLiteral("Grados2Radianes"), QStringLiteral("Num"), QStringLiteral("Num*(Pi/180)"));
    NewFunction(QStringLiteral("Radianes2Grados"), QStringLiteral("Num"), QStringLiteral("Num*(180/Pi)"));
    for (const QString &entrada : ListaIncorporadas.split(QStringLiteral("( "), Qt::SkipEmptyParts))
        NewFunction(entrada, QStringLiteral("Num"), u'@' + entrada + QStringLiteral("(Num)"));
    NewFunction(QStringLiteral("Sec"), QStringLiteral("Num"), QStringLiteral("1/Cos(Num)"));
    NewFunction(QStringLiteral("CoSec"), QStringLiteral("Num"), QStringLiteral("1/Sin(Num)"));
    NewFunction(QStringLiteral("CoTan"), QStringLiteral("Num"), QStringLiteral("1/Tan(Num)"));
    // Pi is an ordinary variable, and an assignment in a formula can replace it. The "." is
    // accepted with either separator, since LeeNumero passes numbers through ConvDecimal.
    NewVariable(QStringLiteral("Pi"), QStringLiteral("3.1415926535897932384626433832795"));
}

void cFormulas::fijarSeparadorDecimal(QChar separador)
{
    // Just these two are possible because aTextoRegional converts by swapping one for the other.
    if (separador != u'.' && separador != u',')
        llamadaNoValida();
    m_separador = separador;
}

// ---- Numbers ----

QString cFormulas::aTextoRegional(const QString &texto) const
{
    // The conversion is its own inverse, so the same method serves both directions: before a
    // number is read by the regional routines and after they have written one. With "." as
    // separator, 1.5 becomes 1,5 for reading, and a result 2,5 becomes 2.5.
    if (m_separador == Regional::SeparadorDecimal)
        return texto;
    QString r = texto; // the regional reader takes "," as decimal separator and "." as grouping
    for (QChar &c : r)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return r;
}

std::optional<double> cFormulas::leerDouble(const QString &texto) const
{
    return Regional::leerNumero(aTextoRegional(texto));
}

double cFormulas::aDouble(const QString &texto) const
{
    // A blank text counts as zero, while a text that is not blank and cannot be read raises a type
    // mismatch.
    if (texto.trimmed().isEmpty())
        return 0;
    if (const auto d = leerDouble(texto))
        return *d;
    throw ErrorVB(ErroresVB::TypeMismatch, QStringLiteral("No coinciden los tipos"));
}

QString cFormulas::textoDouble(double v, int digitos) const
{
    // Infinite and NaN results become the overflow error here, so the mathematical functions need
    // no test of their own: Exp(1000) ends this way.
    if (!std::isfinite(v))
        desborde();
    return aTextoRegional(Regional::textoDouble(v, digitos));
}

// Brings a typed number to the object's own decimal separator and reports both separators through
// the references. With "," as its own, 1.234,5 has one foreign separator beside an own one, so the
// dot is grouping and the result is 1234,5. In 1.5 the dot stands alone, is taken as the decimal
// separator and gives 1,5.
QString cFormulas::ConvDecimal(const QString &strNum, QString &sDecimal, QString &sDecimalNo) const
{
    const QChar propio = m_separador;
    const QChar ajeno = propio == u'.' ? u',' : u'.';
    sDecimal = propio;
    sDecimalNo = ajeno;
    QString s = strNum.trimmed();
    if (s.startsWith(ajeno))
        s[0] = propio;
    const qsizetype veces = s.count(ajeno);
    if (veces == 1) {
        if (s.contains(propio))
            s.remove(ajeno);
        else
            s.replace(ajeno, propio);
    } else if (veces > 1) {
        const qsizetype ultimo = s.lastIndexOf(ajeno);
        QString r;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] != ajeno)
                r += s[i];
            else if (i == ultimo)
                r += propio;
        }
        s = r;
    }
    // Blanks inside the number go too, since LeeNumero collects them along with the digits.
    s.remove(u' ');
    return s;
}

QString cFormulas::ConvDecimal(const QString &strNum) const
{
    QString d, no;
    return ConvDecimal(strNum, d, no);
}

// Takes the leading number off texto and leaves it in numero, so the caller finds the next
// operator at the start of texto. Blanks around the number are removed. When no digit or separator
// follows the optional minus, numero is emptied. Before a quote it returns at once with numero
// unchanged.
void cFormulas::LeeNumero(QString &texto, QString &numero) const
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    texto.remove(0, i);
    if (texto.startsWith(u'"'))
        return;
    double signo = 1;
    if (texto.startsWith(u'-')) {
        signo = -1;
        texto.remove(0, 1);
    }
    qsizetype k = 0;
    while (k < texto.size() && (esDeNumero(texto[k]) || texto[k] == u' '))
        ++k;
    const QString tomado = texto.left(k);
    texto.remove(0, k);
    bool leido = false;
    if (k == 0) {
        numero.clear();
    } else if (const auto d = leerDouble(ConvDecimal(tomado))) {
        // Adding 0.0 turns a negative zero into plain zero, so that -0 is not written with a sign.
        numero = textoDouble(*d * signo + 0.0);
        leido = true;
    }
    i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    texto.remove(0, i);
    // An exponent as doubles are written: 1,5E-07.
    if (leido && texto.size() >= 3 && (texto[0] == u'E' || texto[0] == u'e') &&
        (texto[1] == u'+' || texto[1] == u'-') && esCifra(texto[2])) {
        qsizetype fin = 2;
        int n = 0;
        // The cap keeps n from overflowing on a long run of digits. An exponent of 1000 is already
        // beyond the range of a double: the power is infinite, which gives the overflow error when
        // multiplied and 0 when a finite base is divided by it.
        while (fin < texto.size() && esCifra(texto[fin]))
            n = std::min(n * 10 + texto[fin++].digitValue(), 1000);
        const double base = *leerDouble(numero);
        numero = textoDouble(texto[1] == u'-' ? base / std::pow(10.0, n) : base * std::pow(10.0, n));
        texto.remove(0, fin);
    }
}

// ---- The arithmetic core ----

QString cFormulas::operar(const QString &izquierdo, QChar op, const QString &derecho) const
{
    const auto decimal = [this](const QString &t) {
        // A missing operand counts as zero, which lets a lone number pass through an addition
        // unchanged.
        return t.trimmed().isEmpty() ? Decimal() : Decimal::desdeTexto(aTextoRegional(t));
    };
    const Decimal a = decimal(izquierdo);
    const Decimal b = decimal(derecho);
    Decimal r;
    switch (op.unicode()) {
    case u'-':
        r = a - b;
        break;
    case u'*':
        r = a * b;
        break;
    case u'/':
        r = a / b;
        break; // by zero: ErrorVB 11
    case u'\\':
        r = a.divisionEntera(b);
        break;
    case u'%':
        // The percent sign is a binary operator here: 200%10 is 200 * (10 / 100), that is 20.
        r = a * (b / Decimal(100));
        break;
    case u'^': {
        // Powers are computed in double, unlike the other operations, so that fractional exponents
        // work.
        const double base = a.aDouble();
        const double exponente = b.aDouble();
        // Tested before the power is taken, because std::pow would give infinity and the error
        // would be reported as an overflow instead.
        if (base == 0 && exponente < 0)
            throw ErrorVB(ErroresVB::DivisionByZero, QStringLiteral("División por cero"));
        const double p = std::pow(base, exponente);
        // A negative base with a fractional exponent has no real result, for example (-8)^0,5.
        if (std::isnan(p))
            llamadaNoValida();
        return textoDouble(p);
    }
    default:
        r = a + b;
        break; // "+" and any other character add
    }
    return aTextoRegional(r.texto());
}

// Reduces a text whose names are already resolved. It settles literal mode first, then adds
// precedence parentheses, replaces each group by its value, and last works through the flat
// remainder from left to right. Groups are solved by calling itself, which is why nesting is
// counted. The result is text, and may be empty for an empty input.
QString cFormulas::Calcular(const QString &sF)
{
    Anidamiento anidamiento(m_profundidad);
    QString t = sF.trimmed();

    // Literal mode: after a built-in with a text result, a text without a high operator stays.
    const bool altos = contieneAlguno(t, OperadoresAltos);
    // A high operator means that real arithmetic is asked for, so the pending text result is
    // treated as a number from here on.
    if (altos)
        ResultadoLiteral = false;
    if (ResultadoLiteral) {
        // Without its "@" and its parentheses: (FF) gives FF, ((FF))+1 gives FF+1.
        if (t.startsWith(u'@'))
            t = t.mid(1).trimmed();
        for (qsizetype cierre; (cierre = t.indexOf(u')')) >= 0;) {
            // The first ")" and the nearest "(" before it form an innermost pair, so removing them
            // together keeps the remaining pairs matched.
            const qsizetype apertura = t.lastIndexOf(u'(', cierre);
            if (apertura < 0)
                break;
            t.remove(cierre, 1);
            t.remove(apertura, 1);
        }
        return t.trimmed();
    }

    // With just + and - the left-to-right reading already gives the right order, so the pass is
    // skipped.
    if (altos)
        t = Precedencias(t).resultado();

    // Parentheses, innermost first.
    while (t.contains(u'(')) {
        const qsizetype cierre = t.indexOf(u')');
        if (cierre < 0) {
            // Missing closing parentheses are added at the end, one per turn: (1+2 is calculated
            // as (1+2).
            t += u')';
            continue;
        }
        const qsizetype apertura = t.lastIndexOf(u'(', cierre);
        if (apertura < 0) { // a ")" before any "(": dropped
            t.remove(cierre, 1);
            continue;
        }
        // The value replaces its group as plain text, so a negative one may follow an operator:
        // 5-(1-3) becomes 5--2, and LeeNumero reads the second minus as a sign, which gives 7.
        t = t.left(apertura) + Calcular(t.mid(apertura + 1, cierre - apertura - 1)) + t.mid(cierre + 1);
    }

    if (!contieneAlguno(t, OperadoresTodos)) {
        if (t.startsWith(u'"'))
            return t;
        // With no operator left, just digits, separators and the letters A to F survive. Units and
        // stray signs drop out (12 kg gives 12), while hexadecimal digits such as FF stay for
        // Hex2Dec.
        QString r;
        for (QChar c : t)
            if (esDeNumero(c) || QStringLiteral("ABCDEF").contains(c.toUpper()))
                r += c;
        return r;
    }

    // Strictly from left to right.
    QString izquierdo;
    while (!t.isEmpty()) {
        // A left operand is read on the first turn; afterwards izquierdo holds the running result,
        // so 10-2-3 goes through 8 to 5.
        if (izquierdo.isEmpty())
            LeeNumero(t, izquierdo);
        QChar op;
        if (!t.isEmpty()) {
            op = t[0];
            t.remove(0, 1);
        }
        QString derecho;
        LeeNumero(t, derecho);
        if (op == u'"') {
            const qsizetype fin = t.indexOf(u'"');
            izquierdo = fin < 0 ? u'"' + t : u'"' + t.left(fin + 1) + Calcular(t.mid(fin + 1));
            break;
        }
        izquierdo = operar(izquierdo, op, derecho);
        // No operator followed the number. It was added to an empty operand, so the value is kept
        // in the form that operar writes.
        if (op.isNull())
            break;
    }
    return izquierdo;
}

// ---- Text helpers ----

QString cFormulas::MTrim(const QString &sVar, const QString &NoEval) const
{
    // Only the first character of NoEval acts as the mark. Blanks, tabs and null characters are
    // removed outside marked stretches and kept inside them.
    const QChar marca = NoEval.isEmpty() ? QChar() : NoEval[0];
    QString r;
    bool dentro = false;
    for (QChar c : sVar) {
        if (!marca.isNull() && c == marca) {
            dentro = !dentro;
            r += c;
        } else if (dentro || (c != u' ' && c != u'\t' && c != QChar(0))) {
            r += c;
        }
    }
    // An unclosed stretch is closed here, so AsignarVariables finds its marks in pairs.
    if (dentro)
        r += marca;
    return r;
}

// Finds the earliest occurrence, from the 1-based position Start on, of any entry in a
// blank-separated list, and returns which one it was in sSimb. Taking the earliest tells names
// apart that contain one another: in "Dec2Hex(5)" the entry "Dec2Hex(" is at 1 and "Hex(" at 5, so
// the longer name is chosen. When nothing is found the result is 0 and sSimb is left as it was.
std::int32_t cFormulas::MultInStr(const QString &String1, const QString &String2, QString &sSimb,
                                  std::int32_t Start) const
{
    if (Start < 1 || String1.size() < Start)
        return 0;
    std::int32_t mejor = 0;
    for (const QString &entrada : (String2.trimmed() + u' ').split(u' ', Qt::SkipEmptyParts)) {
        const auto p = std::int32_t(String1.indexOf(entrada, Start - 1, Qt::CaseInsensitive) + 1);
        if (p > 0 && (mejor == 0 || p < mejor)) {
            mejor = p;
            sSimb = entrada;
            // Nothing can be found before the starting position, so the remaining entries need not
            // be searched.
            if (p == Start)
                break;
        }
    }
    return mejor;
}

std::int32_t cFormulas::RInStr(std::int32_t inicio, const QString &texto, const QString &buscado) const
{
    // inicio is the last 1-based position the match may reach with its end, not its beginning.
    // Searching "ab" in "abcab" gives 4 with inicio 5, and 1 with inicio 4.
    const qsizetype desde = qsizetype(inicio) - buscado.size(); // 0-based
    if (buscado.isEmpty() || desde < 0)
        return 0;
    return std::int32_t(texto.lastIndexOf(buscado, desde, Qt::CaseInsensitive) + 1);
}

std::int32_t cFormulas::RInStr(const QString &texto, const QString &buscado) const
{
    return RInStr(std::int32_t(texto.size()), texto, buscado);
}

bool cFormulas::MultipleStr2InStr1(const QString &Str1, const QString &Str2) const
{
    // Characters of Str2 are counted one by one, so a repeated character that occurs in Str1
    // counts each time.
    int hallados = 0;
    for (QChar c : Str2)
        if (Str1.contains(c, Qt::CaseInsensitive) && ++hallados >= 2)
            return true;
    return false;
}

// Returns the content of the group at the start of texto and leaves in texto what follows it:
// "(1+(2))*3" gives "1+(2)" and leaves "*3". An empty return can mean no group, an empty group or
// a missing ")"; in the last case the opening parenthesis has already been removed from texto.
QString cFormulas::ExtraeParentesis(QString &texto) const
{
    texto = texto.trimmed();
    if (!texto.startsWith(u'('))
        return QString();
    texto.remove(0, 1);
    int nivel = 1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'(') {
            ++nivel;
        } else if (texto[i] == u')' && --nivel == 0) {
            const QString r = texto.left(i);
            texto.remove(0, i + 1);
            return r;
        }
    }
    return QString();
}

// Cuts the next piece off texto, up to the nearest operator, separator or quote, and returns the
// symbol that ended it in separador. Each call on a non-empty text shortens it, which is what lets
// the loop in ParseFormula end.
QString cFormulas::SiguienteElemento(QString &texto, QString &separador) const
{
    separador.clear();
    if (texto.trimmed().isEmpty()) {
        texto.clear();
        return QString();
    }
    QString simbolo;
    const std::int32_t pos =
        MultInStr(texto, Operadores + u' ' + Separadores + QStringLiteral(" \""), simbolo, 1);
    if (pos == 0) {
        const QString todo = texto;
        texto.clear();
        return todo;
    }
    QString elemento = texto.left(pos - 1);
    if (simbolo == QStringLiteral("\"")) {
        if (pos > 1) { // the text before the quote; the quoted part is the next element
            texto.remove(0, pos - 1);
            return elemento;
        }
        // A quoted text is one element with its quotes, so nothing inside is taken for a name or
        // an operator. A missing closing quote is added.
        const qsizetype fin = texto.indexOf(u'"', 1);
        elemento = fin < 0 ? texto + u'"' : texto.left(fin + 1);
        texto = fin < 0 ? QString() : texto.mid(fin + 1);
        return elemento;
    }
    texto.remove(0, pos - 1 + simbolo.size());
    separador = simbolo;
    if ((simbolo == QStringLiteral("+") || simbolo == QStringLiteral("-")) &&
        (elemento.endsWith(u'E') || elemento.endsWith(u'e')) && esCifras(elemento.chopped(1))) {
        // The sign belongs to the exponent, so it is joined back to the number with the next two
        // characters, and no separator is reported.
        elemento += simbolo + texto.left(2); // 1E-05
        texto.remove(0, 2);
        separador.clear();
    }
    return elemento;
}

// ---- Variables and functions ----

namespace {
// The 1-based index of the entry with that name (trimmed, without regard to case), or 0.
template <class Entrada> std::int32_t indiceDe(const QList<Entrada> &lista, const QString &nombre)
{
    // Positions start at 1 so that 0 can mean "not found"; callers subtract 1 before they index
    // the list.
    const QString n = nombre.trimmed();
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista[i].nombre.compare(n, Qt::CaseInsensitive) == 0)
            return std::int32_t(i + 1);
    return 0;
}
} // namespace

std::int32_t cFormulas::IsVariable(const QString &sName) const
{
    return indiceDe(Variables, sName);
}
std::int32_t cFormulas::IsFunction(const QString &sName) const
{
    return indiceDe(Funciones, sName);
}

QString cFormulas::VariableVal(const QString &sName) const
{
    const auto i = IsVariable(sName);
    return i > 0 ? Variables[i - 1].valor : QString();
}

QString cFormulas::FunctionParams(const QString &sName) const
{
    const auto i = IsFunction(sName);
    return i > 0 ? Funciones[i - 1].parametros : QString();
}

QString cFormulas::FunctionFormula(const QString &sName) const
{
    const auto i = IsFunction(sName);
    return i > 0 ? Funciones[i - 1].formula : QString();
}

void cFormulas::NewFunction(const QString &sName, const QString &sParams, const QString &sFormula)
{
    // An existing predefined function is left unchanged without an error. A later one gets new
    // parameters and a new formula but keeps the spelling of its name from its first definition.
    const auto i = IsFunction(sName);
    if (i == 0)
        Funciones.append({sName.trimmed(), sParams.trimmed(), sFormula.trimmed()});
    else if (i > CantidadPredefinidas)
        Funciones[i - 1] = {Funciones[i - 1].nombre, sParams.trimmed(), sFormula.trimmed()};
}

void cFormulas::NewVariable(const QString &sName, const QString &sValue)
{
    // The value is stored as text and not calculated here; ParseFormula calculates it at each use,
    // so a variable defined through another follows that one's later changes.
    const auto i = IsVariable(sName);
    if (i == 0)
        Variables.append({sName.trimmed(), sValue.trimmed()});
    else
        Variables[i - 1].valor = sValue.trimmed();
}

bool cFormulas::IsFuncOrVar(const QString &sName) const
{
    // A text that reads as a number is never treated as a name, even if an entry with that name
    // exists.
    if (leerDouble(sName.trimmed()))
        return false;
    return IsFunction(sName) > 0 || IsVariable(sName) > 0;
}

bool cFormulas::IsFunVB(const QString &sName) const
{
    QString t = sName;
    // The entry is searched anywhere in the text, so a whole formula can be passed as well as a
    // single call with its parenthesis.
    if (const auto p = t.indexOf(u'@'); p >= 0)
        t.remove(p, 1);
    QString simbolo;
    return MultInStr(t, ListaIncorporadas, simbolo, 1) > 0;
}

// Separates the "name=value" parts, which are delimited by ":", from the expression to calculate,
// and returns the expression. "x=5:x*2" and "x*2:x=5" both store 5 in x and return "x*2". The
// variables stay set after the call.
QString cFormulas::AsignarVariables(const QString &v, const QString &NoEval)
{
    QString t = MTrim(v, NoEval);
    QString recogido;
    if (!NoEval.isEmpty()) {
        const QChar marca = NoEval[0];
        // Quoted stretches are taken out before the assignments are searched, so that a "=" or ":"
        // inside quotes does not act as one. They end up in front of the returned expression.
        for (qsizetype i; (i = t.indexOf(marca)) >= 0;) {
            const qsizetype fin = t.indexOf(marca, i + 1);
            const qsizetype largo = (fin < 0 ? t.size() : fin + 1) - i;
            recogido += t.mid(i, largo);
            t.remove(i, largo);
        }
    }
    while (t.contains(u'=')) {
        const qsizetype igual = t.indexOf(u'=');
        QString nombre = t.left(igual);
        if (const qsizetype dos = nombre.lastIndexOf(u':'); dos >= 0) {
            // What stands before the last ":" is not part of the name but an expression, and is
            // kept for the result.
            recogido += nombre.left(dos);
            nombre = nombre.mid(dos + 1);
        }
        const QString resto = t.mid(igual + 1);
        const qsizetype fin = resto.indexOf(u':');
        const QString valor = fin < 0 ? resto : resto.left(fin);
        t = fin < 0 ? QString() : resto.mid(fin + 1);
        if (nombre.trimmed().isEmpty())
            continue;
        const auto i = IsVariable(nombre);
        if (i > 0 && empiezaConNombre(valor, Variables[i - 1].nombre)) {
            // x=x+1: the old value in place of the name, calculated now.
            const QString nuevo = sustituir(valor, {Variables[i - 1].nombre}, {Variables[i - 1].valor});
            // This form must be calculated at once: stored as text, x would refer to itself at its
            // next use. With x = 5, x=x+1 becomes (5)+1 and stores 6.
            Variables[i - 1].valor = Calcular(ParseFormula(nuevo));
        } else {
            NewVariable(nombre, valor);
        }
    }
    return recogido + t;
}

// Takes the argument list off the start of sF and returns the function's formula with the
// parameters replaced. The arguments go through ParseFormula first, so nested calls and variables
// are resolved before they are put in.
QString cFormulas::ConvertirParametros(const QString &sFunFormula, const QString &sVar, QString &sF)
{
    QString args = ExtraeParentesis(sF);
    if (args.isEmpty())
        return QString();
    args = ParseFormula(args);
    const QStringList valores = partirArgumentos(args);
    // With a single parameter the first argument is used and further ones are ignored.
    if (!sVar.contains(u',')) {
        QString a = valores.first().trimmed();
        if (a.startsWith(u'(') && !a.endsWith(u')'))
            a += u')';
        return sustituir(sFunFormula, {sVar.trimmed()}, {a});
    }
    QString formula = sFunFormula;
    QStringList nombres;
    for (const QString &n : sVar.split(u','))
        nombres << n.trimmed();
    if (formula.contains(QStringLiteral("..."))) {
        // Variadic: one more name for each argument beyond the named ones, joined by the operator.
        const QChar op = formula.size() >= 4 ? formula[formula.size() - 4] : u'+';
        // Removes the operator and the three dots: Num1+Num2+... becomes Num1+Num2. For Sum(1,2,3)
        // the loop below adds one name, giving Num1+Num2+NumX00, which is then filled in as
        // (1)+(2)+(3).
        formula.chop(4);
        if (nombres.last() == QStringLiteral("..."))
            nombres.removeLast();
        for (int contador = 0; nombres.size() < valores.size(); ++contador) {
            const QString nombre = QStringLiteral("NumX%1").arg(contador, 2, 10, QChar(u'0'));
            nombres << nombre;
            formula += op + nombre;
        }
    }
    QStringList enOrden;
    // Names without an argument get an empty value. That is how Bin(5) reaches maxMinBin with a
    // blank precision.
    for (qsizetype k = 0; k < nombres.size(); ++k)
        enOrden << valores.value(k).trimmed();
    return sustituir(formula, nombres, enOrden);
}

QString cFormulas::ParseFormula(const QString &sF)
{
    Anidamiento anidamiento(m_profundidad);
    QString resto = sF;
    QString salida;
    while (!resto.isEmpty()) {
        QString separador;
        QString elemento = SiguienteElemento(resto, separador);
        if (!IsFuncOrVar(elemento)) {
            salida += elemento + separador;
            continue;
        }
        // The variable's text is itself a formula and is worked out here. A variable with an empty
        // value is not replaced, so its name goes on into the output.
        if (const auto v = IsVariable(elemento); v > 0 && !Variables[v - 1].valor.isEmpty())
            elemento = Calcular(ParseFormula(Variables[v - 1].valor));
        if (IsFunction(elemento) == 0) {
            salida += elemento + separador;
            continue;
        }
        const QString parametros = FunctionParams(elemento);
        QString formula = FunctionFormula(elemento);
        if (!parametros.isEmpty() && separador == QStringLiteral("(")) {
            // SiguienteElemento has consumed the "(" as the separator, but ExtraeParentesis needs
            // it at the start. The separator is then cleared so that it is not written again after
            // the result.
            resto.prepend(u'(');
            separador.clear();
            formula = ConvertirParametros(formula, parametros, resto);
        }
        QString resultado = FunctionVal(formula);
        if (!resultado.isEmpty()) // one operand for what follows: Sum(1,2)*3 is 9
            resultado = u'(' + ParseFormula(resultado) + u')';
        // The rest of the formula is calculated together with the function's result.
        if (salida == QStringLiteral("("))
            return Calcular(ParseFormula(u'(' + resultado + separador + resto));
        return salida + Calcular(ParseFormula(resultado + separador + resto));
    }
    return salida;
}

QString cFormulas::funcionIncorporada(const QString &nombre, const QString &x) const
{
    const auto es = [&](const char *n) { return nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // The conversions from other bases come before aDouble because their argument is a text of
    // digits, and letters such as FF would raise a type mismatch there.
    if (es("Bin2Dec"))
        return QString::number(Bin2Dec(x));
    if (es("Hex2Dec") || es("Oct2Dec"))
        return textoDouble(
            Valor::Val((es("Hex2Dec") ? QStringLiteral("&H") : QStringLiteral("&O")) + x.trimmed()));
    const double d = aDouble(x);
    if (es("Hex") || es("Dec2Hex"))
        return digitosEnBase(d, 16);
    if (es("Oct") || es("Dec2Oct"))
        return digitosEnBase(d, 8);
    if (es("Sgn"))
        return QString::number(d < 0 ? -1 : d > 0 ? 1 : 0);
    double r = 0;
    // Int goes down and Fix goes toward zero: for -1,5 they give -2 and -1.
    if (es("Int"))
        r = std::floor(d);
    else if (es("Fix"))
        r = std::trunc(d);
    else if (es("Abs"))
        r = std::fabs(d);
    else if (es("Sqr")) {
        if (d < 0)
            llamadaNoValida();
        r = std::sqrt(d);
    } else if (es("Cos"))
        r = std::cos(d);
    else if (es("Sin"))
        r = std::sin(d);
    else if (es("Tan"))
        r = std::tan(d);
    else if (es("Atn"))
        r = std::atan(d);
    else if (es("Exp"))
        r = std::exp(d);
    else if (es("Log") || es("Ln") || es("Log10")) {
        // Zero is refused along with negative numbers, since a logarithm exists for positive
        // numbers alone. Log and Ln are both the natural logarithm.
        if (d <= 0)
            llamadaNoValida();
        r = es("Log10") ? std::log(d) / std::log(10.0) : std::log(d);
    } else if (es("Round"))
        r = std::nearbyint(d); // halves to the even neighbour
    // Adding 0.0 removes the sign of a negative zero, such as the one that rounding -0,4 gives.
    return textoDouble(r + 0.0);
}

QString cFormulas::maxMinBin(const QString &texto, const QString &nombre)
{
    // The 1 is subtracted because nombre includes its "(", which ExtraeParentesis expects at the
    // start.
    QString resto = texto.mid(texto.indexOf(nombre, 0, Qt::CaseInsensitive) + nombre.size() - 1);
    const QString grupo = ExtraeParentesis(resto);
    const bool esBin = nombre.startsWith(u'B', Qt::CaseInsensitive);
    const QStringList partes = partirArgumentos(grupo);
    // Max and Min with a single argument return it as written, without calculating it here.
    if (partes.size() < 2 && !esBin)
        return grupo;
    try {
        const QString a = Calcular(ParseFormula(partes[0]));
        const QString b = partes.size() < 2 ? QString() : Calcular(ParseFormula(partes.mid(1).join(u',')));
        if (esBin) {
            // Set after both arguments are calculated, because FunctionVal clears the flag
            // whenever they contain a function. It keeps the leading zeros, since Calcular then
            // leaves the digits as text. Without a precision 16 digits are written.
            ResultadoLiteral = true;
            const std::int32_t cifras = b.trimmed().isEmpty() ? 16 : Valor(aDouble(b)).CLng();
            return Dec2Bin(Valor(aDouble(a)).CLng(), cifras);
        }
        const bool primeroMayor = aDouble(a) > aDouble(b);
        const bool segundoMayor = aDouble(b) > aDouble(a);
        if (nombre.startsWith(QStringLiteral("Max"), Qt::CaseInsensitive))
            return primeroMayor ? a : b;
        return segundoMayor ? a : b;
    } catch (const ErrorVB &) {
        return ErrorMaxMinBin;
    }
}

// Computes a formula marked with "@" and returns text that ParseFormula goes through again; a
// formula without the mark is returned unchanged. The flag is cleared first so that a text result
// from an earlier function does not affect this one.
QString cFormulas::FunctionVal(const QString &sName)
{
    ResultadoLiteral = false;
    const qsizetype arroba = sName.indexOf(u'@');
    if (arroba < 0)
        return sName;
    QString t = sName;
    t.remove(arroba, 1);
    if (const qsizetype rnd = t.indexOf(QStringLiteral("Rnd"), 0, Qt::CaseInsensitive); rnd >= 0) {
        float f = float(QRandomGenerator::global()->generateDouble());
        // Rounding a double just below 1 to float can give exactly 1, and the random number has to
        // stay below it.
        if (f >= 1.0f)
            f = std::nextafter(1.0f, 0.0f);
        t = t.left(rnd) + u'(' + textoDouble(double(f), 7) + u')' + t.mid(rnd + 3);
    }
    QString simbolo;
    if (const std::int32_t pos = MultInStr(t, ListaIncorporadas, simbolo, 1); pos > 0) {
        const QString antes = t.left(pos - 1);
        QString despues = t.mid(pos - 1 + simbolo.size() - 1); // from the "("
        // ExtraeParentesis also removes the group from despues, so afterwards despues holds just
        // what follows the call. For Hex((255)) x is 255 and the returned text is (FF).
        const QString x = Calcular(ExtraeParentesis(despues));
        const QString nombre = simbolo.chopped(1);
        const QString valor = funcionIncorporada(nombre, x);
        // Hexadecimal and octal digits are text: Calcular leaves them as they are.
        for (const char *texto : {"Hex", "Dec2Hex", "Oct", "Dec2Oct"})
            ResultadoLiteral =
                ResultadoLiteral || nombre.compare(QLatin1String(texto), Qt::CaseInsensitive) == 0;
        return antes + u'(' + valor + u')' + despues;
    }
    for (const QString &nombre : {QStringLiteral("Max("), QStringLiteral("Min("), QStringLiteral("Bin(")})
        if (t.contains(nombre, Qt::CaseInsensitive))
            return maxMinBin(t, nombre);
    return t;
}

QString cFormulas::Formula(const QString &sExpresion)
{
    // NotacionCientifica is changed for this call only, and a text result left pending does not
    // reach the next calculation.
    struct Restaurar {
        // The destructor does the restoring, so it also happens when a calculation ends with an
        // exception.
        cFormulas &f;
        bool notacion;
        ~Restaurar()
        {
            f.m_notacionCientifica = notacion;
            f.ResultadoLiteral = false;
        }
    } restaurar{*this, m_notacionCientifica};
    ResultadoLiteral = false;

    const QString t = AsignarVariables(sExpresion, QStringLiteral("\""));
    for (const char *texto : {"Bin(", "Bin2Dec", "Dec2Bin", "Hex(", "Oct("})
        if (t.contains(QLatin1String(texto), Qt::CaseInsensitive))
            m_notacionCientifica = false;
    // The assignments have to be stored before this point, since names are looked up while the
    // expression is parsed.
    QString r = Calcular(ParseFormula(t));
    if (m_notacionCientifica)
        if (const auto d = leerDouble(r); d && std::isfinite(*d))
            r = textoDouble(*d);
    // Unless scientific notation is off, a result that reads as a number has been rewritten in the
    // usual form for doubles. The functions listed above switch that off; otherwise a binary text
    // such as 00000101 would be read as 101 and lose its zeros.
    return r;
}

QString cFormulas::Dec2Bin(std::int32_t numero, std::int32_t nCifras) const
{
    QString r;
    // Writes the lowest nCifras bits, highest first: 5 with 8 digits gives 00000101, and -1 with 4
    // gives 1111. Higher bits are dropped, and a count of zero or less gives an empty text.
    for (std::int32_t bit = nCifras - 1; bit >= 0; --bit) {
        // More than 31 digits give an error text as the result instead of an exception.
        if (bit >= 31)
            return QStringLiteral("Error: Desbordamiento, al convertir 2^%1").arg(bit);
        r += (std::uint32_t(numero) >> bit) & 1u ? u'1' : u'0';
    }
    return r;
}

std::int32_t cFormulas::Bin2Dec(const QString &sDec) const
{
    std::int64_t r = 0;
    int posicion = 0;
    // Reads from the right, so posicion is the weight of the digit. Blanks take no place, and any
    // character other than 1 counts as a zero: 1010 gives 2 + 8 = 10.
    for (qsizetype i = sDec.size() - 1; i >= 0; --i) {
        if (sDec[i] == u' ')
            continue;
        if (sDec[i] == u'1') {
            // A 1 at this place would exceed a 32-bit signed result; zeros there are accepted.
            if (posicion >= 31)
                desborde();
            r += std::int64_t(1) << posicion;
        }
        ++posicion;
    }
    return std::int32_t(r);
}

QStringList cFormulas::lineasDeFunciones() const
{
    // Each line has the form "Sec = 1/Cos(Num) | Num", with the parameters after the bar.
    QStringList l;
    for (const Funcion &f : Funciones)
        l << f.nombre + QStringLiteral(" = ") + f.formula + QStringLiteral(" | ") + f.parametros;
    return l;
}

QStringList cFormulas::lineasDeVariables() const
{
    QStringList l;
    for (const Variable &v : Variables)
        l << v.nombre + QStringLiteral(" = ") + v.valor;
    return l;
}
