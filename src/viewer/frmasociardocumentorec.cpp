/*
 * Lets the operator pick or type the path of a file and attach it to a reception. The constructor
 * builds the controls and wires the buttons; NroRec and uploadFolder must be set before use, and
 * Form_Load then puts the number in the label. The dialog does no file work itself:
 * cmdAsociar_Click hands the path to Visor::AsociarDocumento and turns its result into a message.
 * Only a successful copy or the cancel button closes the window from the code here.
 */
#include "viewer/frmasociardocumentorec.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "viewer/documentos_cpte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmAsociarDocumentoRec::frmAsociarDocumentoRec(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAsociarDocumentoRec"));
    setWindowTitle(QStringLiteral("Asociar documentos"));
    // Replaces the default window flags as a whole, so the title bar and the close button have to
    // be asked for again.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *grilla = new QGridLayout(this);
    lblNroRec = new QLabel(QStringLiteral("REC NRO : "), this);
    lblNroRec->setObjectName(QStringLiteral("lblNroRec"));
    Label2 = new QLabel(QStringLiteral("Ubicación documento :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtRuta = new QLineEdit(this);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    txtRuta->setMinimumWidth(360);
    cmdBuscar = new QPushButton(QStringLiteral("..."), this);
    cmdBuscar->setObjectName(QStringLiteral("cmdBuscar"));
    cmdAsociar = new QPushButton(QStringLiteral("Asociar"), this);
    cmdAsociar->setObjectName(QStringLiteral("cmdAsociar"));
    cmdCancelr = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelr->setObjectName(QStringLiteral("cmdCancelr"));
    grilla->addWidget(lblNroRec, 0, 0, 1, 3);
    grilla->addWidget(Label2, 1, 0);
    grilla->addWidget(txtRuta, 1, 1);
    grilla->addWidget(cmdBuscar, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAsociar);
    botones->addWidget(cmdCancelr);
    // The row of buttons is made without a parent; adding it to the grid gives the grid its
    // ownership.
    grilla->addLayout(botones, 2, 0, 1, 3);
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    connect(cmdAsociar, &QPushButton::clicked, this, [this] { cmdAsociar_Click(); });
    connect(cmdCancelr, &QPushButton::clicked, this, [this] { cmdCancelr_Click(); });
}

// Kept apart from the constructor, which runs before the caller can set NroRec.
void frmAsociarDocumentoRec::Form_Load()
{
    lblNroRec->setText(QStringLiteral("NRO REC: ") + NroRec);
}

void frmAsociarDocumentoRec::cmdBuscar_Click()
{
    ToziJix2::DialogoArchivo dialogo;
    // The filter only narrows what the file dialog lists. The text box accepts a typed path of any
    // kind, so the checks on the file belong to AsociarDocumento.
    dialogo.Filtro = QStringLiteral("Documentos|*.doc;*.docx;*.pdf;*.jpg;*.bmp;*.png;*.jpeg;*.xls;*.xlsx");
    dialogo.Titulo = QStringLiteral("Buscar Archivos");
    dialogo.ShowOpen();
    // A cancelled choice leaves the path already in the box.
    if (!dialogo.Cancelado && !dialogo.FileName.trimmed().isEmpty())
        txtRuta->setText(dialogo.FileName.trimmed());
}

void frmAsociarDocumentoRec::cmdAsociar_Click()
{
    const Visor::ResultadoAsociacion r = Visor::AsociarDocumento(uploadFolder, NroRec, txtRuta->text());
    const QString aviso = QStringLiteral("Aviso");
    switch (r.resultado) {
    case Visor::Asociacion::Nada:
        // An empty path or an unusable reception number gives no message, and the dialog stays
        // open.
        return;
    case Visor::Asociacion::NoExiste:
        Dialogos::MsgBox(QStringLiteral("El archivo selecciondo no existe"), vbInformation, aviso);
        return;
    case Visor::Asociacion::SinCarpeta:
        Dialogos::MsgBox(QStringLiteral("No se pudo crear la carpeta ") + r.carpeta, vbInformation, aviso);
        return;
    case Visor::Asociacion::Fallo:
        Dialogos::MsgBox(QStringLiteral("Ocurrió un error al asociar el documento"), vbInformation, aviso);
        return;
    case Visor::Asociacion::Asociado:
        Dialogos::MsgBox(QStringLiteral("Asociado correctamente!"), vbInformation, aviso);
        // The other outcomes return without closing, so the operator can correct the path and try
        // again.
        accept();
        return;
    }
}

void frmAsociarDocumentoRec::cmdCancelr_Click()
{
    reject();
}
