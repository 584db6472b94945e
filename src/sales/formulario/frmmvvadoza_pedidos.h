#pragma once
// AnfitrionPedidosVentas: the sales form as the orders toolbar's command
// (document/pendientes/tbpedidos.h) reaches it. The bulk article insertion of the first button is
// not built: it tells "Opcion no Implementada!".

#include "document/pendientes/tbpedidos.h"

class FrmMvVadoza;

class AnfitrionPedidosVentas : public AnfitrionTBPedidos {
public:
    explicit AnfitrionPedidosVentas(FrmMvVadoza &f) : m_f(f) {}

    AreaLineas &Lineas() override;
    void FijaCampo(const QString &DataField, const QString &Texto) override;
    QString gIdFamilia() override;
    void MuestraArticulos() override;
    void InsertaArticulosReposicion() override;
    void Sincroniza() override;

private:
    FrmMvVadoza &m_f;
};
