#pragma once
// FrmSalidaCaja ("Movimientos de Caja"): cash income and expense vouchers, one after the other, from
// the sales form (its rules are payments/salida_caja.h). The caller sets TC_DEFAULT, CUENTA_DEFAULT
// and Importe (properties), shows it modally and reads Aceptar; the load runs at the first showing.
//
//   QWidget *w = new FrmSalidaCaja(padre);
//   w->setProperty("TC_DEFAULT", QStringLiteral("EC"));
//   Dialogos::MostrarModal(w);

#include <QDialog>
#include <QString>
#include <vector>

class BusquedaCodigo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UCTecladoNum;

class FrmSalidaCaja : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TC_DEFAULT MEMBER TC_DEFAULT)
    Q_PROPERTY(QString CUENTA_DEFAULT MEMBER CUENTA_DEFAULT)
    Q_PROPERTY(QString Importe MEMBER Importe)
    Q_PROPERTY(QString Recepcion MEMBER Recepcion)
    Q_PROPERTY(bool Aceptar MEMBER Aceptar)
public:
    explicit FrmSalidaCaja(QWidget *parent = nullptr);
    ~FrmSalidaCaja() override;

    QString TC_DEFAULT, CUENTA_DEFAULT, Importe, Recepcion;
    bool Aceptar = false;

    // The voucher's boxes, in the order of CamposDelComprobante (the concept is a line edit too:
    // Enter in it starts a new line by itself, see campo()).
    std::vector<QLineEdit *> txtfields;
    QPlainTextEdit *Observaciones = nullptr; // the concept, several lines
    QLabel *lblTC = nullptr, *lblcuenta = nullptr, *lblCuentaContra = nullptr;
    QComboBox *CmbTipo = nullptr, *cboUNegocio = nullptr;
    QRadioButton *OptPantalla = nullptr, *OptImpresora = nullptr;
    QCheckBox *ChkImprimir = nullptr, *ChkImprimirComandera = nullptr, *ChkImprimirFiscal = nullptr;
    QPushButton *CmdConsultarDatos = nullptr, *CmdGuardar = nullptr, *CmdSalir = nullptr;
    BusquedaCodigo *BusquedaCodigo1 = nullptr;
    UCTecladoNum *UCTecladoNum1 = nullptr;

    // The box of a data field (case ignored); nullptr for the concept and unknown names.
    QLineEdit *campo(const QString &dataField) const;
    QString texto(const QString &dataField) const;
    void fijarTexto(const QString &dataField, const QString &texto);

    void Form_Load();
    void Inicializa();
    void Form_Unload();
    void CargaComboUnidadNegocio();
    void AsignarNumeroComprobante();
    // The check of a box (the concept: nullptr); the refusal is mHayError.
    void CampoValida(QWidget *caja);
    bool DatosValidos();
    void ActualizarDatos();
    void EjecutaComando(const QString &comando);
    void ConsultarDatos();
    bool hayError() const { return mHayError; }
    // The box that last had the focus.
    QWidget *actual() const { return mTextoActual; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void reject() override;

private:
    QString dataFieldDe(const QWidget *caja) const;
    QString textoDe(const QWidget *caja) const;
    void confirmar(QWidget *caja, int tecla);
    void alEnfocar(QWidget *caja);

    QWidget *mTextoActual = nullptr;
    int mIndiceActual = -1;
    bool mHayError = false;
    bool mValidando = false;
    bool mNumeracionDuplicada = false;
    QString mNumeroAsignado;
    bool m_cargado = false;
};
