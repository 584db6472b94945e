#include "platform/ui/instalar_ui.h"

#include "platform/tozijix2_campos.h"
#include "platform/ui/dialogos_qt.h"

#include <QApplication>

namespace PlatformUi {

void instalar()
{
    Dialogos::instalarQt();
    ToziJix2::fijarMuestraPunteroOcupado([](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

} // namespace PlatformUi
