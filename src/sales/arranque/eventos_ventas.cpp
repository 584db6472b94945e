// The sales event log.
#include "sales/arranque/eventos_ventas.h"

#include "util/errores.h"
#include "util/formato.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Ventas {

QString CarpetaEventosVsC()
{
    if (QCoreApplication::instance()) {
        const QString programa = QCoreApplication::applicationDirPath();
        if (QFileInfo(programa).isWritable())
            return programa;
    }
    return ModGlobal::CarpetaLogErrores();
}

QString LineaEventoVsC(const QDateTime &momento, const QString &programa, const QString &mTC,
                       const QString &mIdComprobante, const QString &TextoEvento)
{
    return ModGlobal::FormateaFecha(momento, ModGlobal::FormatoFechaHora()) + u' ' + programa + u' ' + mTC +
           u' ' + mIdComprobante + u' ' + TextoEvento;
}

void RegistraEventosVsC(const QString &carpeta, const QString &programa, const QDateTime &momento,
                        const QString &mTC, const QString &mIdComprobante, const QString &TextoEvento)
{
    if (carpeta.isEmpty())
        return;
    ModGlobal::AgregaLineaLog(QDir(carpeta).filePath(QStringLiteral("EVENTVSC.LOG")),
                              LineaEventoVsC(momento, programa, mTC, mIdComprobante, TextoEvento));
}

} // namespace Ventas
