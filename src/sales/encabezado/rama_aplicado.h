#pragma once
// The applied-document fields of the sales header: the point of sale (AP_SUCURSAL), number
// (AP_NUMERO) and letter (AP_LETRA) of the invoice a credit or debit note applies to. The first two
// write their value with the document-key widths; the letter checks the applied invoice
// (ValidacionesFactura), or empties the three boxes when no number was given. They register in the
// frame's dispatch table (orders 20 to 22).
//
//   auto ramas = Ventas::RamasAplicado::instalar(validacion);
//   ramas->servicios.ValidacionesFactura = ...;   // the applied invoice's checks and lines
//   validacion.CampoValida(campoApLetra);         // a note: the applied invoice must exist
//
// The applied key reaches the database only through ValidacionesFactura, as bound values.

#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <QString>

namespace Ventas {

struct ServiciosAplicado {
    // FrmMvVadoza.ValidacionesFactura: checks the applied invoice (it exists, is not annulled,
    // belongs to the customer) and, outside the pre-save pass, loads its lines. It refuses by
    // setting the form's error flag and writing Mensaje. Empty: the key is not checked.
    std::function<void(QString &Mensaje, const QString &Sucursal, const QString &Numero, const QString &Letra,
                       ADODB::Recordset &rs, bool SoloValida)>
        ValidacionesFactura;
};
KD_SERVICIOS(ServiciosAplicado, ValidacionesFactura)

class RamasAplicado {
public:
    explicit RamasAplicado(ValidacionCampos &v);

    ValidacionCampos &v;
    ServiciosAplicado servicios;

    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasAplicado> instalar(ValidacionCampos &v);

    void Sucursal(LlamadaCampo &c);
    void Numero(LlamadaCampo &c);
    void Letra(LlamadaCampo &c);
};

} // namespace Ventas
