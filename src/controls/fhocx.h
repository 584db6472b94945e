#pragma once
// FhOcx: the date-range control. A list of preset periods ("Fecha", "Semana Actual", ..., "Todo")
// fills a start and an end date box; the operator may type the dates too. The host reads the range
// from Fh_Desde and Fh_Hasta (day-first texts; empty means no bound); the control raises no events.

#include <array>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

class FhOcx : public QWidget {
    Q_OBJECT
public:
    explicit FhOcx(QWidget *parent = nullptr);

    // ---- Public variables ----------------------------------------------------------------------
    QString Fh_Desde;
    QString Fh_Hasta;
    QString PeriodoSeleccionado;

    // ---- Constituent controls ------------------------------------------------------------------
    QComboBox *CmbComboFH = nullptr;
    std::array<QLineEdit *, 2> txtFechas{}; // 0 the start box, 1 the end box
    QLabel *Label2 = nullptr;
    QWidget *PicFondo = nullptr;

    // ---- Members -------------------------------------------------------------------------------
    // Selects the period of that name; its dates are computed as when the operator chooses it.
    void setComboText(const QString &texto); // ComboText
    // Writes Fh_Desde and Fh_Hasta into the boxes.
    void MostrarFechas();
    static QString fDiaSem(const QVariant &fecha);
    static int fUltimoDiaDelMes(const QString &mes, const QString &Anio);
    // The period computation of the list's text.
    void CmbComboFH_Click();
    // Selects a period (when named) and writes the valid dates given into the boxes only.
    void CargarPeriodo(const QString &periodo, const QString &fechaD, const QString &fechaH);
    // A colour of 0 becomes the button-face colour (written back); the background takes it.
    void DefineColorFondo(unsigned int &color);
    // Copies both boxes into the range.
    void txtFechas_LostFocus(int indice);
    // Enter in a box: checks the date, moves on and takes the range; false when a message was shown.
    bool EnterEnFecha(int indice);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void colocarHasta();
};
