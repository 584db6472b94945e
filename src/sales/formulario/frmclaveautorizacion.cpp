#include "sales/formulario/frmclaveautorizacion.h"

#include "db/db_dll.h"
#include "platform/reloj.h"
#include "util/errores.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Runs a button's work; a failure is told through the general error handler and leaves the list as
// it stands.
template <class F> void conTrampa(const char *rutina, F &&accion)
{
    try {
        accion();
    } catch (const ErrorVB &e) {
        ModGlobal::ManejaError(e, QLatin1String(rutina));
    }
}

} // namespace

FrmClaveAutorizacion::FrmClaveAutorizacion(Ventas::DialogoClaveAutorizacion &d, QWidget *parent)
    : QDialog(parent), datos(d)
{
    setObjectName(QStringLiteral("frmClaveAutorizacion"));
    setWindowTitle(QStringLiteral("Requiere Autorización"));
    auto *grid = new QGridLayout(this);
    Lvw = new QTreeWidget(this);
    Lvw->setRootIsDecorated(false);
    Lvw->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->addWidget(Lvw, 0, 0, 1, 6);
    CmdEnviar = new QPushButton(QStringLiteral("Enviar Solicitud   >>>"), this);
    CmdLeer = new QPushButton(QStringLiteral("Leer Respuesta <<<"), this);
    txtUsuario = new QLineEdit(this);
    txtClave = new QLineEdit(this);
    txtClave->setEchoMode(QLineEdit::Password);
    CmdAutorizar = new QPushButton(QStringLiteral("Autorizar"), this);
    CmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    grid->addWidget(CmdEnviar, 1, 0);
    grid->addWidget(CmdLeer, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Usuario"), this), 2, 0);
    grid->addWidget(txtUsuario, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Clave"), this), 2, 2);
    grid->addWidget(txtClave, 2, 3);
    grid->addWidget(CmdAutorizar, 2, 4);
    grid->addWidget(CmdCerrar, 1, 5);
    connect(CmdEnviar, &QPushButton::clicked, this, [this] { CmdEnviar_Click(); });
    connect(CmdLeer, &QPushButton::clicked, this, [this] { CmdLeer_Click(); });
    connect(CmdAutorizar, &QPushButton::clicked, this, [this] { CmdAutorizar_Click(); });
    connect(CmdCerrar, &QPushButton::clicked, this, [this] { CmdCerrar_Click(); });
    MostrarLista();
}

void FrmClaveAutorizacion::MostrarLista()
{
    Lvw->clear();
    QStringList titulos;
    for (const Ventas::ColumnaClave &c : datos.ColumnHeaders)
        titulos << c.Text;
    Lvw->setColumnCount(int(titulos.size()));
    Lvw->setHeaderLabels(titulos);
    const QFontMetrics fm(parentWidget() ? parentWidget()->font() : font());
    for (int i = 0; i < int(datos.ColumnHeaders.size()); ++i)
        Lvw->setColumnWidth(i,
                            fm.horizontalAdvance(QString(datos.ColumnHeaders[std::size_t(i)].AnchoX, u'X')));
    for (const Ventas::ItemClave &item : datos.ListItems) {
        auto *fila = new QTreeWidgetItem(Lvw);
        fila->setText(0, item.Text);
        for (int s = 1; s < int(item.SubItems.size()) && s < int(titulos.size()); ++s)
            fila->setText(s, item.SubItems[std::size_t(s)]);
        fila->setData(0, Qt::UserRole, item.Key);
    }
}

void FrmClaveAutorizacion::CmdEnviar_Click()
{
    conTrampa("CmdEnviar_Click", [this] { datos.EnviarSolicitud(gDB_Dll(), Reloj::ahora()); });
}

void FrmClaveAutorizacion::CmdLeer_Click()
{
    conTrampa("CmdLeer_Click", [this] { datos.LeerRespuesta(gDB_Dll()); });
    MostrarLista();
    if (datos.OK)
        accept();
}

void FrmClaveAutorizacion::CmdAutorizar_Click()
{
    bool aceptada = false;
    conTrampa("CmdAutorizar_Click", [&] {
        aceptada = datos.AutorizacionManual(gDB_Dll(), txtUsuario->text(), txtClave->text(), Reloj::ahora());
    });
    txtClave->clear();
    MostrarLista();
    if (aceptada)
        accept();
}

void FrmClaveAutorizacion::CmdCerrar_Click()
{
    reject();
}
