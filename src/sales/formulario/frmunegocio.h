#pragma once
// FrmUnegocio, "Cambiar Unidad de Negocio": the window of the change of business unit, cash desk and
// point of sale (Ventas::DialogoUnegocio). The sales form's menu makes it, sets its properties TCpte
// and eFAC, then CboPDV (the document's point of sale, chosen when offered), shows it and reads CboPDV
// back; "&Siguiente >>>" sets gCaja and gUnidadNegocio and hides it. The lists are filled the first
// time CboPDV is set or the window is shown.
//
//   auto *w = new FrmUnegocio(padre);
//   w->setProperty("TCpte", QStringLiteral("FC"));
//   w->setProperty("eFAC", false);
//   w->setProperty("CboPDV", QStringLiteral("0002"));
//   Dialogos::MostrarModal(w);
//   const QString pdv = w->property("CboPDV").toString();

#include "sales/arranque/unidad_negocio.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class FrmUnegocio : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TCpte READ TCpte WRITE setTCpte)
    Q_PROPERTY(bool eFAC READ eFAC WRITE setEFAC)
    Q_PROPERTY(QString CboPDV READ textoPDV WRITE setTextoPDV)

public:
    explicit FrmUnegocio(QWidget *parent = nullptr);

    Ventas::DialogoUnegocio datos;
    QComboBox *cboUnegocio = nullptr;
    QComboBox *cboCaja = nullptr;
    QComboBox *CboPDV = nullptr;
    QPushButton *cmdSiguiente = nullptr;

    QString TCpte() const { return datos.TCpte; }
    void setTCpte(const QString &t) { datos.TCpte = t; }
    bool eFAC() const { return datos.eFAC; }
    void setEFAC(bool e) { datos.eFAC = e; }
    QString textoPDV() const;
    void setTextoPDV(const QString &t);

    // The lists filled from the database, once.
    void Cargar();
    void cboUnegocio_Click(int indice);
    void cmdSiguiente_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostrarListas();
    bool m_cargado = false;
    bool m_mostrando = false;
};
