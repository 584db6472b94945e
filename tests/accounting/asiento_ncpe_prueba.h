#pragma once
// The pending-differences form's model on the company schema of this run's engine: a command bar
// without its widget whose clicks reach the form, a window double that records focus, hiding and
// the search box, the decimals setting 2, a few accounts and the settings of the line accounts.

#include "accounting/formulario/frmasientondproncpe.h"
#include "controls/barrautiljix.h"
#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"
#include "util/globales.h"

#include <memory>

namespace prueba {

class BarraNCPE : public BarraUtilJix {
public:
    Contabilidad::FrmAsientoNDPRoNCPE *f = nullptr;

protected:
    void alClick(QString &BTag) override
    {
        if (f)
            f->UtilJix1_click(BTag);
    }
};

class VentanaNCPEPrueba : public Contabilidad::VentanaNCPE {
public:
    QList<int> focos;
    int ocultada = 0;
    QList<int> busquedas;
    void MuestraBusquedaCodigo(int Index, std::int16_t) override { busquedas << Index; }
    void Foco(int Index) override { focos << Index; }
    void Ocultar() override { ++ocultada; }
};

class ConAsientoNCPE : public ConNumeracion {
protected:
    void SetUp() override
    {
        ConNumeracion::SetUp();
        decimales = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        for (const char *sql : {
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, CODIGOOPCIONAL) VALUES ('2.1.01', "
                 "'Proveedores', 0, 'PROV')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('5.1.01', 'Diferencias de "
                 "mercadería', 0)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('1.1.05', 'IVA crédito "
                 "fiscal', 0)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('O''Brien; DROP', 'Cuenta "
                 "rara', 0)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('1', 'Activo', 1)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, MEDIODEPAGO) VALUES ('1.1.01', "
                 "'Caja', 0, "
                 "'EF')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        f.reset();
        ModGlobal::gCantidadDecimales = decimales;
        ConNumeracion::TearDown();
    }
    // A new form, loaded for the side given.
    Contabilidad::FrmAsientoNDPRoNCPE &cargar(const QString &lado = QString())
    {
        f = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
        barra.f = f.get();
        f->TC = QStringLiteral("NCPE");
        f->FechaFac = QStringLiteral("10/03/2026");
        f->PrepararLado(QString(), lado);
        f->Form_Load();
        return *f;
    }
    int i(const char *dataField) const { return f->Indice(QString::fromLatin1(dataField)); }
    QString &t(const char *dataField) { return f->Texto(QString::fromLatin1(dataField)); }
    // The field typed as the operator types it, then confirmed with Enter.
    void escribir(const char *dataField, const char *texto)
    {
        f->Enfocar(i(dataField));
        f->Teclear(i(dataField), QString::fromUtf8(texto));
        f->Enter(i(dataField));
    }

    BarraNCPE barra;
    VentanaNCPEPrueba ventana;
    std::unique_ptr<Contabilidad::FrmAsientoNDPRoNCPE> f;

private:
    QString decimales;
};

} // namespace prueba
