// The QR entry form and the transfer's password prompt.

#include "sales/formulario/frmimportar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

FrmImportar::FrmImportar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportar"));
    setWindowTitle(QStringLiteral("QR"));
    auto *v = new QVBoxLayout(this);
    txtqr = new QPlainTextEdit(this);
    txtqr->setObjectName(QStringLiteral("txtqr"));
    v->addWidget(txtqr);
    auto *h = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("F2 -  &Aceptar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdAceptar->setAutoDefault(false); // Enter belongs to the reader's text
    CmdCancelar->setAutoDefault(false);
    h->addWidget(CmdAceptar);
    h->addWidget(CmdCancelar);
    v->addLayout(h);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { CmdAceptar_Click(); });
    resize(420, 300);
}

void FrmImportar::CmdAceptar_Click()
{
    Aceptar = true;
    hide();
    done(QDialog::Accepted);
}

void FrmImportar::CmdCancelar_Click()
{
    Aceptar = false;
    hide();
    done(QDialog::Rejected);
}

FrmInputContrasenia::FrmInputContrasenia(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmInputContrasenia"));
    setWindowTitle(QStringLiteral("Contraseña"));
    auto *v = new QVBoxLayout(this);
    ImgCandado = new QLabel(QStringLiteral("\U0001F512"), this);
    ImgCandado->setObjectName(QStringLiteral("ImgCandado"));
    ImgCandado->setVisible(false);
    txtfields = new QLineEdit(this);
    txtfields->setObjectName(QStringLiteral("txtfields"));
    txtfields->setEchoMode(QLineEdit::Password);
    auto *h = new QHBoxLayout;
    h->addWidget(ImgCandado);
    h->addWidget(txtfields);
    v->addLayout(h);
    auto *b = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdAceptar->setDefault(true);
    b->addWidget(CmdAceptar);
    b->addWidget(CmdCancelar);
    v->addLayout(b);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void FrmInputContrasenia::CmdAceptar_Click()
{
    iAcepto = true;
    done(QDialog::Accepted);
}

void FrmInputContrasenia::CmdCancelar_Click()
{
    iAcepto = false;
    done(QDialog::Rejected);
}
