// The viewer's file buttons of the selected document ("&Agregar", "&Borrar", "&Abrir") and
// "Asociar documento/imagen" of a reception.
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "viewer/documentos_cpte.h"
#include "viewer/frmasociardocumentorec.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/lectura_carpeta.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {

// "&Agregar": a chosen file is filed in the documents folder and recorded against the document; the
// list shows the row once it is stored.
void agregarDocumento(FrmFCRmPendientes &visor, const QString &id)
{
    if (!Visor::IdentificadorDeCarpeta(id))
        return;
    ToziJix2::DialogoArchivo dialogo;
    dialogo.Filtro = QStringLiteral("Todos los archivos|*.*");
    dialogo.Titulo = QStringLiteral("Buscar Archivos");
    dialogo.ShowOpen();
    if (dialogo.FileName.isEmpty())
        return;
    const QString ruta = Rt_Documentos::CreaCopiaDocumento(visor.mRutaDocumentos, dialogo.FileName);
    if (Visor::GrabarDocumentoCpte(visor.mTC, id, ruta))
        visor.lstArchivos->addTopLevelItem(new QTreeWidgetItem(QStringList{ruta}));
}

// "&Borrar": the document's row of the selected path goes, without a question; the file stays. The
// list loses the row once the database did.
void borrarDocumento(FrmFCRmPendientes &visor, const QString &id)
{
    QTreeWidgetItem *item = visor.lstArchivos->currentItem();
    if (!item)
        return;
    if (Visor::BorrarDocumentoCpte(visor.mTC, id, item->text(0).trimmed()))
        delete item;
}

} // namespace

void AccionesOrdenes::cmdBotones_Click(FrmFCRmPendientes &visor, int Index)
{
    ModGlobal::TrampaErrores t(QStringLiteral("cmdBotones_Click"), &ToziJix2::ManejaErrorConDialogo);
    const QString id = visor.txtidcpte->text();
    switch (Index) {
    case 0:
        t.paso([&] { agregarDocumento(visor, id); });
        break;
    case 1:
        t.paso([&] { borrarDocumento(visor, id); });
        break;
    case 2:
        t.paso([&] {
            FilaVisor fila;
            if (!filaSeleccionada(visor, fila))
                return;
            const QTreeWidgetItem *item = visor.lstArchivos->currentItem();
            visor.ejecutarArchivo(id, item ? item->text(0).trimmed() : QString());
        });
        break;
    default:
        break;
    }
}

void AccionesOrdenes::cmdAsociarDocREC_Click(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila))
        return;
    frmAsociarDocumentoRec f(&visor);
    f.NroRec = fila.id;
    f.uploadFolder = visor.mCarpetaImagenesREC;
    f.Form_Load();
    Dialogos::MostrarModal(&f);
}
