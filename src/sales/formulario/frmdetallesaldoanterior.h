#pragma once
// FrmDetalleSaldoAnterior, "Detalle de Saldos": the window of an account's balance detail
// (Ventas::DetalleSaldoAnterior): the pending debits in LvwPendientes, the pending credits in
// LvwCreditos, the three totals, and a right click on a document that offers to print it again on
// screen (the popup menu MNU_CRM of FrmMenus). The opener sets pCuenta (and pEsProveedores) and shows
// it; the lists load when it is first shown, and it reads nothing back.
//
//   auto *w = new FrmDetalleSaldoAnterior(padre);
//   w->setProperty("pCuenta", QStringLiteral("11010001"));
//   Dialogos::MostrarModal(w);

// moc cannot read the standard library's concepts that the amounts bring in: it reads the class only.
#ifndef Q_MOC_RUN
#include "platform/vida_formulario.h"
#include "sales/escritura/detalle_saldo_anterior.h"
#endif

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

class FrmDetalleSaldoAnterior : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString pCuenta READ pCuenta WRITE setPCuenta)
    Q_PROPERTY(bool pEsProveedores READ pEsProveedores WRITE setPEsProveedores)

public:
    explicit FrmDetalleSaldoAnterior(QWidget *parent = nullptr);

    Ventas::DetalleSaldoAnterior detalle;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QTreeWidget *LvwPendientes = nullptr;
    QTreeWidget *LvwCreditos = nullptr;
    QLabel *LblPendientes = nullptr;
    QLabel *lblCreditosPendientes = nullptr;
    QLabel *LblSaldo = nullptr;
    QPushButton *CmdAceptar = nullptr;

    QString pCuenta() const { return detalle.pCuenta; }
    void setPCuenta(const QString &c) { detalle.pCuenta = c; }
    bool pEsProveedores() const { return detalle.pEsProveedores; }
    void setPEsProveedores(bool p) { detalle.pEsProveedores = p; }

    // Loads both lists and the totals (once; the first showing calls it).
    void Form_Load();
    // The mouse-down handler of either list: a right click with an item selected offers the reprint.
    void Lvw_MouseDown(QTreeWidget *lista, Qt::MouseButton boton);
    // The key of a list's item.
    static QString clave(const QTreeWidget *lista, int fila);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostrar(QTreeWidget *lista, const QList<Ventas::ColumnaDetalleSaldo> &columnas,
                 const QList<Ventas::ItemDetalleSaldo> &items);
    bool m_cargado = false;

public:
    // Context and parent of what reaches this form from outside; it goes first, ending those
    // handlers before the other members go. The last member (platform/vida_formulario.h).
    VidaFormulario vida{this};
};
