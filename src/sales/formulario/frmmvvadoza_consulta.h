#pragma once
// What the sales form FrmMvVadoza hands to its lookups: the F5 lookup (Ventas::ConsultaF5) and the
// results of its two code search boxes (Ventas::ResultadosBusqueda) see the form through this
// object: the control that has the focus (the line area's mCampoActivo: a header box, a cell
// editor, TxtAux1, txtReparto or a box of the brand strip), the header fields, the tab shown, the
// Enter handlers and the date picker. The form owns it; the form's CmdConsultar runs the lookup.
//
//   AnfitrionConsultasVentas a(form);
//   form.area.mCampoActivo = form.txtfields[0];
//   Ventas::ConsultaF5(a, form.estado, a.modo()).CmdConsultar();

#include "sales/arranque/consulta_f5.h"
#include "sales/arranque/resultados_busqueda.h"

#include <memory>
#include <QObject>
#include <vector>

class FrmMvVadoza;

class AnfitrionConsultasVentas : public QObject,
                                 public Ventas::AnfitrionConsultaF5,
                                 public Ventas::AnfitrionResultados {
public:
    explicit AnfitrionConsultasVentas(FrmMvVadoza &form);
    ~AnfitrionConsultasVentas() override;

    // The lookup modes of the form's launch (its flags, the user's seller, the settings).
    Ventas::ModoConsultaF5 modo() const;

    // ---- Ventas::AnfitrionConsultaF5 ----------------------------------------------------------
    Ventas::ControlF5 *ControlActivo() override;
    Ventas::ControlF5 *Control(const QString &nombre) override;
    AreaLineas *Lineas() override;
    ClsCmnCptes *Cmn() override;
    bool BusquedaCodigo1Visible() override;
    QString BusquedaCodigo1Texto() override;
    void OcultaBusquedaCodigo1() override;
    void txtfields_KeyDown(int Index) override;
    void TxtAux1_KeyPress() override;
    void TxtMarca_Nombre_KeyDown() override;
    void TxtMarca_CodArtProv_KeyDown() override;
    std::optional<QString> SeleccionaFecha(const QString &actual) override;
    QString ConsultaComprobante(const QString &TC, const Condicion &Filtro) override;
    QStringList ListaCuentasEspeciales() override;
    QString FNTC() override;
    void FijaCaption(const QString &caption) override;
    void FijaDescArticulo(const QString &texto) override;
    QString TipoConsulta() override { return m_tipoConsulta; }
    void FijaTipoConsulta(const QString &modo) override { m_tipoConsulta = modo; }
    bool ChkStockDeposito() override;
    void FijaChkStockDeposito(bool tildado) override;
    QString ModificaFaturaDeOT() override;
    void EventosPendientes() override;

    // ---- Ventas::AnfitrionResultados ----------------------------------------------------------
    int PestanaActual() override;
    void FocoEnCampo(int Index) override;
    void txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t Shift) override;

    // After a lookup: the header boxes, the brand strip and the line area show the state again.
    void refrescar();

protected:
    // Focus on the header boxes (help, colours, lookup item), TxtAux1, txtReparto and the brand
    // strip's boxes: the control the F5 lookup acts on.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int indiceCampo(const QObject *objeto) const;

    FrmMvVadoza &m_form;
    std::unique_ptr<Ventas::ControlF5> m_control;
    std::vector<std::unique_ptr<Ventas::ControlF5>> m_otros; // Control()'s answers, kept alive
    QString m_tipoConsulta = QStringLiteral("NM");
};
