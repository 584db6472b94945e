#pragma once
// cFormulas: evaluates an arithmetic formula written as text and returns the result as text. It
// rewrites text instead of building a tree: names are replaced by their values, operations of high
// precedence are put in parentheses, parentheses are evaluated innermost first and what remains is
// computed strictly from left to right in the 28-digit Decimal.
//
// Two levels:
// - Calcular: numbers, the operators + - * / \ ^ % (200%15 is 15% of 200), parentheses and quoted
//   text. This is what the quantity and amount cells of the sales grid use.
// - Formula: runs the assignments written in front ("x=5:y=x*2:x+y"), expands variables and
//   functions (built-in or defined with NewFunction) as text macros, then calls Calcular.
//
// Names, operators and letters compare without regard to case. Numbers are read and written with
// the regional decimal separator, and either separator is accepted on input ("1,5" and "1.5").
// Errors are ErrorVB and reach the caller: a division (/ or \) by zero raises 11, so a typing error
// never becomes a quantity of zero; an overflow 6; a power or built-in without a value (the square
// root of a negative) 5; a variable or function that expands into itself 28. Letters that name
// nothing are not an error: they drop out of the number.

#include <cstdint>
#include <optional>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class cFormulas {
public:
    struct Variable {
        QString nombre;
        QString valor; // formula text, evaluated each time it is used
    };
    struct Funcion {
        QString nombre;
        QString parametros; // comma-separated names; a last "..." marks a variadic function
        QString formula;
    };

    // Registers the built-in functions and the variable Pi.
    cFormulas();

    // The decimal separator numbers are read and written with: the regional one unless set here.
    QChar separadorDecimal() const { return m_separador; }
    void fijarSeparadorDecimal(QChar separador);

    // The text without blanks, tabs and NUL characters, except inside segments that run from one
    // NoEval character to the next (an unclosed segment is closed at the end).
    QString MTrim(const QString &sVar, const QString &NoEval = QString()) const;
    // Runs the assignments written in front of a formula and returns what remains of it.
    QString AsignarVariables(const QString &v, const QString &NoEval = QString());
    // The smallest 1-based position at or after Start where any of the blank-separated entries of
    // String2 occurs in String1, with the entry in sSimb (on a tie, the earlier entry); 0, sSimb
    // untouched, when there is none.
    std::int32_t MultInStr(const QString &String1, const QString &String2, QString &sSimb,
                           std::int32_t Start = 1) const;
    // The 1-based index of the name, or 0.
    std::int32_t IsVariable(const QString &sName) const;
    std::int32_t IsFunction(const QString &sName) const;
    // Evaluates a call of a built-in marked with "@"; a text without "@" comes back unchanged.
    QString FunctionVal(const QString &sName);
    // The value text of a variable, "" when there is none.
    QString VariableVal(const QString &sName) const;
    // Adds a function, or changes one defined after creation (a built-in stays unchanged).
    void NewFunction(const QString &sName, const QString &sParams, const QString &sFormula);
    void NewVariable(const QString &sName, const QString &sValue);
    // Expands variables and functions.
    QString ParseFormula(const QString &sF);
    // The arithmetic core. Precedence, tightest first: %, ^, * and /, \, + and -; operators of
    // one level group from the left (8/2*2 is 8, 2^3*2 is 16).
    QString Calcular(const QString &sF);
    // The last 1-based position at which texto holds buscado, starting no later than inicio minus
    // the length of buscado plus one (the whole text when inicio is left out); 0 when there is none.
    std::int32_t RInStr(std::int32_t inicio, const QString &texto, const QString &buscado) const;
    std::int32_t RInStr(const QString &texto, const QString &buscado) const;
    // A number text normalised to the regional decimal separator: a single foreign separator is
    // the decimal one unless the regional one is there too (then it groups thousands and goes);
    // of several foreign separators the last is the decimal one. sDecimal receives the regional
    // separator and sDecimalNo the other of point and comma.
    QString ConvDecimal(const QString &strNum, QString &sDecimal, QString &sDecimalNo) const;
    QString ConvDecimal(const QString &strNum) const;
    // One line per function ("name = formula | parameters") or variable ("name = value"), in
    // order; added with append to a list of texts, with addItem to a list or combo box.
    template <class Lista> void ShowFunctions(Lista &aList) const { mostrar(aList, lineasDeFunciones()); }
    template <class Lista> void ShowVariables(Lista &aList) const { mostrar(aList, lineasDeVariables()); }
    // The full evaluation: assignments, expansion, Calcular, and the result through a double when
    // NotacionCientifica is on.
    QString Formula(const QString &sExpresion);
    // False for a number; otherwise whether it names a function or a variable.
    bool IsFuncOrVar(const QString &sName) const;
    QString FunctionParams(const QString &sName) const;
    QString FunctionFormula(const QString &sName) const;
    // The function's formula with its arguments, taken off the front of sF, in place of its
    // parameters.
    QString ConvertirParametros(const QString &sFunFormula, const QString &sVar, QString &sF);
    // Whether two or more of the characters of Str2 occur in Str1.
    bool MultipleStr2InStr1(const QString &Str1, const QString &Str2) const;
    bool NotacionCientifica() const { return m_notacionCientifica; }
    void NotacionCientifica(bool NewValue) { m_notacionCientifica = NewValue; }
    // Whether the text (its first "@" aside) calls one of the built-ins of the list "Int( ... ".
    bool IsFunVB(const QString &sName) const;
    // nCifras binary digits of a 32-bit whole number, most significant first; from bit 31 on, the
    // text "Error: <description>, al convertir 2^<bit>".
    QString Dec2Bin(std::int32_t numero, std::int32_t nCifras) const;
    // A text of the digits 0 and 1 read from its end (blanks skipped, other characters count as 0);
    // ErrorVB 6 for a 1 at bit 31 or above.
    std::int32_t Bin2Dec(const QString &sDec) const;

    // The fields of the instance.
    const QString Operadores = QStringLiteral(":= < > = >= <= ( ) ^ * / \\ - + $ ! # @ { } [ ] ");
    const QString Separadores = QStringLiteral("; ' // ");
    QList<Variable> Variables;
    QList<Funcion> Funciones;
    static constexpr std::int32_t CantidadPredefinidas = 36;
    // Set after a built-in with a text result (Hex, Oct, Bin): Calcular then returns a text without
    // an operator of high precedence as it is, so FF stays FF.
    bool ResultadoLiteral = false;

private:
    void LeeNumero(QString &texto, QString &numero) const;
    QString SiguienteElemento(QString &texto, QString &separador) const;
    QString ExtraeParentesis(QString &texto) const;

    QString operar(const QString &izquierdo, QChar op, const QString &derecho) const;
    QString textoDouble(double v, int digitos = 15) const;
    QString aTextoRegional(const QString &texto) const;
    std::optional<double> leerDouble(const QString &texto) const;
    double aDouble(const QString &texto) const;
    QString funcionIncorporada(const QString &nombre, const QString &x) const;
    QString maxMinBin(const QString &texto, const QString &nombre);
    QStringList lineasDeFunciones() const;
    QStringList lineasDeVariables() const;

    template <class Lista> static void mostrar(Lista &lista, const QStringList &lineas)
    {
        for (const QString &l : lineas) {
            if constexpr (requires { lista.addItem(l); })
                lista.addItem(l);
            else
                lista.append(l);
        }
    }

    QChar m_separador;
    bool m_notacionCientifica = true;
    int m_profundidad = 0; // nesting of ParseFormula and Calcular, against formulas that call themselves
};
