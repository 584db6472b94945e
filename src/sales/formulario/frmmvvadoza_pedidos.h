/*
 * Lets the orders command read fields, flags and lines of the sales form and write its results
 * back without knowing the form's class. The adapter holds just a reference and no data of its
 * own, so the form must outlive it.
 */
#pragma once
// AnfitrionPedidosVentas: the sales form as the orders toolbar's command
// (document/pendientes/tbpedidos.h) reaches it.

#include "document/pendientes/tbpedidos.h"

class FrmMvVadoza;

class AnfitrionPedidosVentas : public AnfitrionTBPedidos {
public:
    explicit AnfitrionPedidosVentas(FrmMvVadoza &f) : m_f(f) {}

    AreaLineas &Lineas() override;
    QString Campo(const QString &DataField) override;
    void FijaCampo(const QString &DataField, const QString &Texto) override;
    QString gIdFamilia() override;
    void MuestraArticulos() override;
    BanderasReposicion Banderas() override;
    QString MenuOpciones(const QString &Titulo, const QStringList &Opciones) override;
    void CampoValida(EditorCelda &editor) override;
    bool &mMezclaFamilias() override;
    void MuestraInfoReposicion() override;
    void Sincroniza() override;

private:
    FrmMvVadoza &m_f;
};
