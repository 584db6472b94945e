/*
 * Builds the dialog's widgets once, then lets pedir load a request into them, block in
 * MostrarModal and read the outcome. The buttons report back to pedir only through the Aceptar
 * flag, and the offered codes reach CampoValida through the Categoria member, so pedir sets both
 * before it shows the dialog. Enter in a field arrives through eventFilter, which runs the check
 * and moves the focus.
 */
#include "weighing/romaneo/estacion/frmcorrige.h"

#include "platform/ui/dialogos.h"
#include "util/estilos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmCorrige::FrmCorrige(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCorrige"));
    setWindowTitle(QStringLiteral("Corrige"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *g = new QGridLayout(this);
    const char *const titulos[] = {"TROPA", "PLANILLA", "Secuencia", "Categoria"};
    const char *const campos[] = {"Tropa", "planilla", "secuencia", "Categoria"};
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(titulos[i]), this), int(i), 0);
        txtfields[i] = new QLineEdit(this);
        txtfields[i]->setObjectName(QStringLiteral("txtfields%1").arg(i));
        txtfields[i]->setProperty("DataField", QString::fromLatin1(campos[i]));
        txtfields[i]->installEventFilter(this);
        g->addWidget(txtfields[i], int(i), 1);
    }
    txtfields[3]->setProperty("Tag", QStringLiteral("V_TA_FAMILIAS"));
    // The limit also applies to setText, so a longer code loaded by pedir would be cut to its
    // first four characters.
    txtfields[3]->setMaxLength(4);
    lblCategoria = new QLabel(this);
    lblCategoria->setStyleSheet(QStringLiteral("background-color: yellow;"));
    g->addWidget(lblCategoria, 3, 2);
    CmdGrabar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdSalir = new QPushButton(QStringLiteral("Cancelar"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise and would answer Enter,
    // which here belongs to the fields.
    for (QPushButton *b : {CmdGrabar, CmdSalir})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdSalir);
    g->addLayout(botones, 4, 0, 1, 3);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    ModGlobal::AplicaEstiloFormulario(this, true);
}

void FrmCorrige::CampoValida(int indice)
{
    if (indice != 3)
        return;
    const QString texto = txtfields[3]->text();
    // The check never holds the focus or reports an error: with a code that is not offered, the
    // label simply keeps the text it had.
    if (Romaneo::CategoriaOfrecida(texto, Categoria))
        lblCategoria->setText(Romaneo::DescripcionCategoria(texto));
}

void FrmCorrige::CmdGrabar_Click()
{
    Aceptar = true;
    accept();
}

void FrmCorrige::CmdSalir_Click()
{
    Aceptar = false;
    reject();
}

std::optional<QString> FrmCorrige::pedir(const Romaneo::PedidoCorreccion &p)
{
    txtfields[0]->setText(p.tropa);
    txtfields[1]->setText(p.planilla);
    txtfields[2]->setText(p.secuencia);
    for (std::size_t i = 0; i < 3; ++i)
        txtfields[i]->setEnabled(false);
    txtfields[3]->setText(p.codigo);
    lblCategoria->setText(p.descripcion);
    Categoria = p.categorias;
    // Cleared before showing because the close box ends the dialog without going through
    // CmdSalir_Click; a true left by an earlier call would then pass for an acceptance.
    Aceptar = false;
    Dialogos::MostrarModal(this);
    if (!Aceptar)
        return std::nullopt;
    return txtfields[3]->text();
}

bool FrmCorrige::eventFilter(QObject *objeto, QEvent *evento)
{
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        if (objeto != txtfields[i])
            continue;
        if (evento->type() == QEvent::FocusOut) {
            txtfields[i]->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        } else if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                CampoValida(int(i));
                focusNextChild();
                // Consumes the key so that neither the line edit nor the dialog handles it again.
                // The FocusOut branch does not return, so the line edit still gets that event.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
