#include "platform/servicios.h"

#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"

#include <cstdio>

namespace Servicios {

void avisoNoImplementada()
{
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbOKOnly + vbInformation);
}

QStringList conNombre(const char *conjunto, const QStringList &faltan)
{
    QStringList nombres;
    for (const QString &m : faltan)
        nombres << QString::fromLatin1(conjunto) + QLatin1Char('.') + m;
    return nombres;
}

void exigir(const char *conjunto, const QStringList &faltan)
{
    // Past this test the list holds at least one name, which nombres.first() below relies on.
    if (faltan.isEmpty() || !EstadoGlobal::ganchosExigidos())
        return;
    const QStringList nombres = conNombre(conjunto, faltan);
    const QString texto =
        QStringLiteral("El programa no instaló «%1».").arg(nombres.join(QStringLiteral("», «")));
    // Printed before the throw, so the names reach stderr even if a caller swallows the error.
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    throw ErrorVB(ErroresVB::InvalidProcedureCall, texto, nombres.first());
}

} // namespace Servicios
