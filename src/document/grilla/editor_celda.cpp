#include "document/grilla/editor_celda.h"

EditorCelda::EditorCelda(const QString &nombre, QObject *parent) : QObject(parent)
{
    setObjectName(nombre);
}
