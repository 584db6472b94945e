// The sales event log.
#include "sales/arranque/eventos_ventas.h"

#include "platform/valor.h"
#include "util/archivos_base.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QDir>
#include <QFileInfo>

namespace Ventas {

QString CarpetaEventosVsC()
{
    return ModGlobal::CarpetaLogErrores();
}

QString LineaEventoVsC(const QDateTime &momento, const QString &programa, const QString &mTC,
                       const QString &mIdComprobante, const QString &TextoEvento)
{
    // An empty item still leaves its blanks, so with no document the line reads "hb316lk", three
    // blanks, then the text. A reader that splits on blanks must allow for this.
    return ModGlobal::FormateaFecha(momento, ModGlobal::FormatoFechaHora()) + u' ' + programa + u' ' + mTC +
           u' ' + mIdComprobante + u' ' + TextoEvento;
}

void RegistraEventosVsC(const QString &carpeta, const QString &programa, const QDateTime &momento,
                        const QString &mTC, const QString &mIdComprobante, const QString &TextoEvento)
{
    // QDir takes an empty path as the current directory, so without this test the log would land
    // wherever the program happens to run.
    if (carpeta.isEmpty())
        return;
    ModGlobal::AgregaLineaLog(QDir(carpeta).filePath(QStringLiteral("EVENTVSC.LOG")),
                              LineaEventoVsC(momento, programa, mTC, mIdComprobante, TextoEvento));
}

QString TextoControlCptes(const LineaControlCptes &l)
{
    // This order is the sole definition of the columns, since the file carries no heading. A field
    // inserted in the middle would put new lines out of step with those already written.
    return QStringList{l.usuario, l.fecha, l.tipo,          l.sucursal,
                       l.numero,  l.letra, l.total.texto(), Valor(l.momento).texto(),
                       l.mensaje}
        .join(u'\t');
}

QString CarpetaControlCptes()
{
    const QString programa = ModGlobal::CarpetaPrograma();
    // isDir comes before isWritable so that a path naming a writable file is not taken for a
    // folder.
    if (!programa.isEmpty() && QFileInfo(programa).isDir() && QFileInfo(programa).isWritable())
        return programa;
    return ToziJix2::CarpetaTrabajo();
}

bool ControlCptes(const QString &carpeta, const LineaControlCptes &l)
{
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("CtCptes.xls"));
    if (ModGlobal::AgregaLineaLog(archivo, TextoControlCptes(l)))
        return true;
    ModGlobal::RegistraErrorEnLog(
        ErrorVB(75, QStringLiteral("No se pudo escribir en %1").arg(archivo), QStringLiteral("ControlCptes")),
        QStringLiteral("ControlCptes"));
    return false;
}

} // namespace Ventas
