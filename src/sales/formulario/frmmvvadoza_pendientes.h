/*
 * Adapts the sales form to the interface the pending-documents command works through: the command
 * calls the AnfitrionCargaCpte overrides and reaches the form held here, with no document data
 * kept in between.
 */
#pragma once
// AnfitrionPendientesVentas: the sales form as the pending-documents toolbar's command
// (document/pendientes/tbrcargacpte.h) reaches it.

#include "document/pendientes/tbrcargacpte.h"

class FrmMvVadoza;

class AnfitrionPendientesVentas : public AnfitrionCargaCpte {
public:
    // The form is held by reference and not owned: it must outlive this object, which cannot be
    // pointed at another form afterwards.
    explicit AnfitrionPendientesVentas(FrmMvVadoza &f) : m_f(f) {}

    BanderasCargaCpte Banderas() override;
    QString Campo(const QString &DataField) override;
    QString FNTC() override;
    QString LblTC() override;
    bool AsignacionAutomaticaDeLoteING() override;
    void GrabarEnabled(bool Enabled) override;
    void LimpiaCuentaValidada() override;
    void LimpiaDesdeRemitoReparto() override;
    void FijaCertificadoAvance(const QString &valor) override;
    void FijaIdComplementoTransporte(const QString &valor) override;

    bool ConsultaSelectiva(const Condicion &Filtro, const QString &TC) override;
    bool VerificaDiferenciasPrecios() override;
    bool CargarMutuales() override;
    void CargaBonos(const QString &Cuenta) override;
    // The optional lets "no filter" be told apart from a filter whose text is empty.
    std::optional<QString> FiltroOCPend(bool DesdeVadoza) override;
    FinCarga CargaComprobante(const DocumentoACargar &documento, ModGlobal::TrampaErrores &trampa) override;
    void CargaNCPE(const QString &TC, const QString &IdComprobante) override;
    void DeshabilitaInsercion() override;
    void Quenda_TrasRecogida() override;
    void MuestraTotal() override;

private:
    FrmMvVadoza &m_f;
};
