// A program starting on a company database, for the tests of several workstations that start at
// once on a new company: it prepares the database as the program's start does (Inicio::prepararLinea
// on the connection string in KD_HIJO_CADENA) and tells the test what happens, one line at a time on
// its standard output:
//   clave                    the start asks for the new administrator's password: the program reads
//                            it from its standard input (one line), so the test decides when each
//                            program answers
//   mensaje <text>           a message box the start showed (line breaks as "|")
//   preparada <cancelled> <error>
// The workstation's settings files go to the folder in KD_HIJO_CARPETA, when the test gives one.
#include "app/arranque_programa.h"
#include "platform/ini.h"
#include "platform/ui/dialogos.h"

#include "support/hijo_comun.h"

#include <cstdio>
#include <QCoreApplication>

namespace {

class DialogosDelHijo : public DialogosGuionados {
public:
    int MsgBox(const QString &texto, int botones, const QString &titulo) override
    {
        decir(QStringLiteral("mensaje ") +
              QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("|")));
        return DialogosGuionados::MsgBox(texto, botones, titulo);
    }
    QString InputBox(const QString &, const QString &, const QString &, bool, bool *cancelado) override
    {
        decir(QStringLiteral("clave"));
        char linea[256];
        const bool leida = std::fgets(linea, sizeof linea, stdin) != nullptr;
        if (cancelado)
            *cancelado = !leida;
        return leida ? QString::fromUtf8(linea).trimmed() : QString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The password comes from the test, through the question.
    qunsetenv("KD_DEMO_CLAVE");
    Dialogos::instalar(std::make_unique<DialogosDelHijo>());
    if (qEnvironmentVariableIsSet("KD_HIJO_CARPETA"))
        Ini::fijarCarpetaPrograma(qEnvironmentVariable("KD_HIJO_CARPETA"));
    const Inicio::Preparacion p =
        Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), qEnvironmentVariable("KD_HIJO_CADENA"));
    decir(QStringLiteral("preparada %1 %2").arg(int(p.cancelado)).arg(p.error));
    return 0;
}
