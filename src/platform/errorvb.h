#pragma once
// The run-time error that routines raise and traps catch: a number, a description and the source
// that raised it, as the error handlers show and log them.

#include <exception>
#include <QString>
#include <string>

class ErrorVB : public std::exception {
public:
    ErrorVB() = default;
    ErrorVB(long numero, QString descripcion, QString fuente = QString())
        : Number(numero), Description(std::move(descripcion)), Source(std::move(fuente)),
          m_what(Description.toStdString())
    {
    }

    const char *what() const noexcept override { return m_what.c_str(); }

    long Number = 0;
    QString Description;
    QString Source;
    // The server's own number of a failed statement (2627 for a duplicate key, 11 for a lost link),
    // as the connection's error entry carries it; 0 for any other failure.
    long NativeError = 0;

private:
    std::string m_what;
};

// Run-time error numbers the platform raises itself.
namespace ErroresVB {
inline constexpr long Overflow = 6;
inline constexpr long TypeMismatch = 13;
inline constexpr long InvalidUseOfNull = 94;
inline constexpr long InvalidProcedureCall = 5;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long DivisionByZero = 11;
inline constexpr long ObjectVariableNotSet = 91;

// The overflow and type-mismatch errors the value types raise, with the text the program shows.
[[noreturn]] inline void desborde()
{
    throw ErrorVB(Overflow, QStringLiteral("Desbordamiento"));
}
[[noreturn]] inline void errorTipos()
{
    throw ErrorVB(TypeMismatch, QStringLiteral("No coinciden los tipos"));
}
} // namespace ErroresVB
