#pragma once
// The lot forms as the lot requests of ClsCmnCptes see them: FrmCargaLotesySeries (lots, serial
// numbers or sizes of one article line: typed for entries, picked from the warehouse's stock for
// exits) and FrmLoteyPosicion (quantities picked by warehouse position and lot). A request takes a
// new form from the program's factory, sets its properties, runs CargaDatos, shows it modally (or
// accepts it unshown) and reads its lists back; the form is dropped at the end of the request.
//
// The properties are plain values of this base: each reads back what was set until the form
// changes it. A form that needs to know when one is set overrides propiedadFijada.
//
// The program installs the factories (hooks "FormulariosLotes::FrmCargaLotesySeries" and
// "FormulariosLotes::FrmLoteyPosicion") with the stock dialogs. Without a factory the stand-ins below
// answer: shown, they leave the line's lists as they came; accepted unshown they do nothing. Tests
// install scripted forms.
//
//   FormulariosLotes::fijarFabricaCargaLotes([] { return std::make_unique<MiFormulario>(); });
//   std::unique_ptr<FrmCargaLotesySeries> f = FormulariosLotes::crearCargaLotes();
//   f->setArticulo(QStringLiteral("A17"));
//   f->CargaDatos();
//   f->MostrarModal();
//   const QString lotes = f->Lotes();

#include <functional>
#include <memory>
#include <QString>

class FrmCargaLotesySeries {
public:
    virtual ~FrmCargaLotesySeries() = default;

    // ---- Properties ---------------------------------------------------------------------------
    void setArticulo(const QString &v) { fijar(m_articulo, v, "Articulo"); }
    void setCantidad(double v) { fijar(m_cantidad, v, "Cantidad"); }
    void setDeposito(const QString &v) { fijar(m_deposito, v, "Deposito"); } // 4 characters
    void setEsSerie(bool v) { fijar(m_esSerie, v, "EsSerie"); }
    void setEsLote(bool v) { fijar(m_esLote, v, "EsLote"); }
    void setEsTalle(bool v) { fijar(m_esTalle, v, "EsTalle"); }
    // True: exits, picked from stock; false: entries.
    void setEsConsultaDeSerieLote(bool v) { fijar(m_esConsulta, v, "EsConsultaDeSerieLote"); }
    void setSeriesAnteriores(const QString &v) { fijar(m_seriesAnteriores, v, "SeriesAnteriores"); }
    void setLotesAnteriores(const QString &v) { fijar(m_lotesAnteriores, v, "LotesAnteriores"); }
    void setSeries(const QString &v) { fijar(m_series, v, "Series"); }
    void setLotes(const QString &v) { fijar(m_lotes, v, "Lotes"); }
    // What the other lines of the article already take (exits).
    void setSeriesExistentes(const QString &v) { fijar(m_seriesExistentes, v, "SeriesExistentes"); }
    void setLotesExistentes(const QString &v) { fijar(m_lotesExistentes, v, "LotesExistentes"); }
    void setMostrarForm(bool v) { fijar(m_mostrarForm, v, "MostrarForm"); }
    // The caption of the label lblArticulo.
    void setLblArticulo(const QString &v) { fijar(m_lblArticulo, v, "lblArticulo"); }

    QString Articulo() const { return m_articulo; }
    double Cantidad() const { return m_cantidad; }
    QString Deposito() const { return m_deposito; }
    bool EsSerie() const { return m_esSerie; }
    bool EsLote() const { return m_esLote; }
    bool EsTalle() const { return m_esTalle; }
    bool EsConsultaDeSerieLote() const { return m_esConsulta; }
    QString SeriesAnteriores() const { return m_seriesAnteriores; }
    QString LotesAnteriores() const { return m_lotesAnteriores; }
    QString Series() const { return m_series; }
    QString Lotes() const { return m_lotes; }
    QString SeriesExistentes() const { return m_seriesExistentes; }
    QString LotesExistentes() const { return m_lotesExistentes; }
    bool MostrarForm() const { return m_mostrarForm; }
    QString lblArticulo() const { return m_lblArticulo; }

    // ---- Commands -----------------------------------------------------------------------------
    // Lays out and fills the grid from the properties.
    virtual void CargaDatos() = 0;
    // "F2 &Aceptar": checks the total against Cantidad (it may adjust Cantidad), builds Lotes and
    // Series and hides the form; when it stops on one of its messages the lists stay as they were
    // and it answers false (an exit accepted unshown then has no lots for its quantity).
    virtual bool CmdAceptar_Click() = 0;
    // Shown modally; returns once the form hides itself (accepted or cancelled).
    virtual void MostrarModal() = 0;
    virtual void Unload() = 0;

protected:
    // After a property was set, with its name.
    virtual void propiedadFijada(const char *propiedad) { (void)propiedad; }

private:
    template <class T> void fijar(T &miembro, const T &valor, const char *nombre)
    {
        miembro = valor;
        propiedadFijada(nombre);
    }

    QString m_articulo, m_deposito, m_seriesAnteriores, m_lotesAnteriores, m_series, m_lotes,
        m_seriesExistentes, m_lotesExistentes, m_lblArticulo;
    double m_cantidad = 0;
    bool m_esSerie = false, m_esLote = false, m_esTalle = false, m_esConsulta = false, m_mostrarForm = false;
};

class FrmLoteyPosicion {
public:
    virtual ~FrmLoteyPosicion() = default;

    // ---- Properties ---------------------------------------------------------------------------
    void setCantidad1(double v) { fijar(m_cantidad1, v, "Cantidad1"); }
    // True: the line already carries positions or lots to review.
    void setEsConsultaDePosicionLote(bool v) { fijar(m_esConsulta, v, "EsConsultaDePosicionLote"); }
    void setEsPosicion(bool v) { fijar(m_esPosicion, v, "EsPosicion"); }
    void setEsLote(bool v) { fijar(m_esLote, v, "EsLote"); }
    void setIUNIDAD(const QString &v) { fijar(m_iunidad, v, "IUNIDAD"); }
    void setArticulo(const QString &v) { fijar(m_articulo, v, "Articulo"); }
    void setDeposito(const QString &v) { fijar(m_deposito, v, "Deposito"); }
    void setPosicionesAnteriores(const QString &v)
    {
        fijar(m_posicionesAnteriores, v, "PosicionesAnteriores");
    }
    void setLotesAnteriores(const QString &v) { fijar(m_lotesAnteriores, v, "LotesAnteriores"); }
    void setPosiciones(const QString &v) { fijar(m_posiciones, v, "Posiciones"); }
    void setLotes(const QString &v) { fijar(m_lotes, v, "Lotes"); }
    void setLblArticulo(const QString &v) { fijar(m_lblArticulo, v, "lblArticulo"); }

    double Cantidad1() const { return m_cantidad1; }
    bool EsConsultaDePosicionLote() const { return m_esConsulta; }
    bool EsPosicion() const { return m_esPosicion; }
    bool EsLote() const { return m_esLote; }
    QString IUNIDAD() const { return m_iunidad; }
    QString Articulo() const { return m_articulo; }
    QString Deposito() const { return m_deposito; }
    QString PosicionesAnteriores() const { return m_posicionesAnteriores; }
    QString LotesAnteriores() const { return m_lotesAnteriores; }
    // "|P1*3|P2*2|": position, "*" and quantity of each row taken; Lotes the lots of those rows.
    QString Posiciones() const { return m_posiciones; }
    QString Lotes() const { return m_lotes; }
    QString lblArticulo() const { return m_lblArticulo; }

    // ---- Commands -----------------------------------------------------------------------------
    virtual void CargaDatos() = 0;
    // Shown modally; returns once the form hides itself (accepted or cancelled).
    virtual void MostrarModal() = 0;
    virtual void Unload() = 0;

protected:
    virtual void propiedadFijada(const char *propiedad) { (void)propiedad; }

private:
    template <class T> void fijar(T &miembro, const T &valor, const char *nombre)
    {
        miembro = valor;
        propiedadFijada(nombre);
    }

    QString m_iunidad, m_articulo, m_deposito, m_posicionesAnteriores, m_lotesAnteriores, m_posiciones,
        m_lotes, m_lblArticulo;
    double m_cantidad1 = 0;
    bool m_esConsulta = false, m_esPosicion = false, m_esLote = false;
};

// The lot form without a factory: loads nothing; shown, it gives back the line's lists (an entry
// form its previous lists, an exit form the lists it was given); its accept command does nothing.
class FrmCargaLotesySeriesPendiente : public FrmCargaLotesySeries {
public:
    void CargaDatos() override {}
    bool CmdAceptar_Click() override { return true; }
    void MostrarModal() override;
    void Unload() override {}
};

// The position form without a factory: shown, it gives back the previous lists.
class FrmLoteyPosicionPendiente : public FrmLoteyPosicion {
public:
    void CargaDatos() override {}
    void MostrarModal() override;
    void Unload() override {}
};

namespace FormulariosLotes {

using FabricaCargaLotes = std::function<std::unique_ptr<FrmCargaLotesySeries>()>;
using FabricaLoteyPosicion = std::function<std::unique_ptr<FrmLoteyPosicion>()>;

// Install a factory (empty: none) and return the one installed before.
FabricaCargaLotes fijarFabricaCargaLotes(FabricaCargaLotes fabrica);
FabricaLoteyPosicion fijarFabricaLoteyPosicion(FabricaLoteyPosicion fabrica);
// A new form by the installed factory. With none installed (or none given), the stand-in; once hooks
// are required, an error naming the hook.
std::unique_ptr<FrmCargaLotesySeries> crearCargaLotes();
std::unique_ptr<FrmLoteyPosicion> crearLoteyPosicion();

// The stand-ins' factories.
std::unique_ptr<FrmCargaLotesySeries> cargaLotesPendiente();
std::unique_ptr<FrmLoteyPosicion> loteyPosicionPendiente();

} // namespace FormulariosLotes
