#include "app/pesaje_programa.h"

#include "platform/dialogos.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"

#include <QPointer>

void conectarPesaje(FrmMvVadoza &formulario)
{
    QPointer<QWidget> ventana(&Vadoza::ventana(formulario));
    // The settings dialog on the sales weighing's file, loaded as it is made.
    const auto dialogo = [](QWidget *padre) -> QWidget * {
        auto *d = new frmProps(padre, Balanza::ArchivoVadoza);
        d->Form_Load();
        return d;
    };
    Vadoza::Menus menus = Vadoza::menus(formulario);
    if (menus.menus)
        menus.menus->formularios[QStringLiteral("frmProps")] = dialogo;
    Vadoza::encabezado(formulario).frmProps = [ventana, dialogo] {
        std::unique_ptr<QWidget> d(dialogo(ventana.data()));
        Dialogos::MostrarModal(d.get());
    };
}
