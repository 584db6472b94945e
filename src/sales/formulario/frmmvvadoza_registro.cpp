// The article record into a line joined to the form: its state follows the form's settings and
// flags, and the article code cell reaches the sale-list check and the proforma and legal-exemption
// marks through it.
#include "document/totales/clstotales.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/lineas/registro_articulo.h"
#include "startup/carga_configuracion.h"

void FrmMvVadoza::conectarRegistroArticulo()
{
    registroArticulo = std::make_unique<Ventas::RegistroArticulo>(
        estado, area.MSFlexGrid2, area.txtEdit2, doc.mEnAnalisisPresentacion, area.rsUltimosDiez);
    registroArticulo->actualizaEstado = [this](Ventas::EstadoRegistroArticulo &e) {
        e.mAlicuotaIVA = estado.mPorcIVA;
        e.mCostoConIVA = estado.mMaestroArticuloCostoConIVA;
        e.mLoteAutomatico = estado.mAsignacionAutomaticaDeLoteING;
        e.mEnComodato = mEnComodato;
        e.mMonedaCpte = doc.mMoneda;
        e.mRobaIvaProforma = ajustesBlanco.mRobaIvaProforma;
        e.mDevolucionProveedores = estado.mDevolucionProveedores;
        e.MADERERA = ModGlobal::gMaderera;
        e.ChkUltimosDiez = UltimosDiez() ? 1 : 0;
        e.mTotales = totales.get();
    };
    registroArticulo->servicios.ValidaFamilia = [this] { ValidaFamilia(); };
}

void FrmMvVadoza::AsignaRSArtic(ADODB::Recordset &rs, QString &CondIvaEmpresa)
{
    registroArticulo->AsignaRSArtic(rs, CondIvaEmpresa);
}

void FrmMvVadoza::CopiaLineaMismoArticulo(QString &codigo, std::int16_t &fila)
{
    registroArticulo->CopiaLineaMismoArticulo(codigo, fila);
}
