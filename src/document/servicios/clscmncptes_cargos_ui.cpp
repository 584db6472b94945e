// ClsCmnCptes::ControlDeCargosReales: the form of an account's real charges.

#include "document/servicios/clscmncptes_cargos_ui.h"

#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"

#include <QMetaProperty>
#include <QWidget>

namespace {

const QString Fuente = QStringLiteral("ClsCmnCptes");

// The form's writable text property of that name; raises 438 when it has none.
QMetaProperty propiedad(QWidget *formulario, const char *nombre)
{
    const QMetaObject *meta = formulario->metaObject();
    const int i = meta->indexOfProperty(nombre);
    const QMetaProperty p = i < 0 ? QMetaProperty() : meta->property(i);
    if (i < 0 || !p.isWritable() || p.metaType().id() != QMetaType::QString)
        throw ErrorVB(438,
                      QStringLiteral("El formulario %1 no admite la propiedad %2")
                          .arg(formulario->objectName().isEmpty() ? QString::fromLatin1(meta->className())
                                                                  : formulario->objectName(),
                               QLatin1String(nombre)),
                      Fuente);
    return p;
}

} // namespace

void ControlDeCargosReales(ClsCmnCptes &cptes, QWidget *FrmCtrlCargosReales, const QString &Cliente,
                           const QString &Matricula)
{
    Q_UNUSED(cptes);
    if (!FrmCtrlCargosReales)
        throw ErrorVB(91, QStringLiteral("Variable de objeto o bloque With no establecido"), Fuente);
    const QMetaProperty cliente = propiedad(FrmCtrlCargosReales, "Cliente");
    const QMetaProperty matricula = propiedad(FrmCtrlCargosReales, "Matricula");
    cliente.write(FrmCtrlCargosReales, Cliente);
    matricula.write(FrmCtrlCargosReales, Matricula);
    Dialogos::MostrarModal(FrmCtrlCargosReales);
}
