#pragma once
// The codes an article save needs, without the form's window: the code of a classification value
// by its description (created on the spot when missing), the three classification writes of the
// update and of the creation, and the next numbered article code.
//
//   QString descripcion = QStringLiteral("Pinturas, esmaltes");
//   QString codigo;
//   ArticuloAlta::ElCodigo(QStringLiteral("v_ta_rubros"), descripcion, codigo); // "1000" on an empty table
//
//   ArticuloAlta::CajasClasificacion cajas{{rubro, descRubro, lblRubro}, {...}, {...}};
//   const auto codigos = ArticuloAlta::ClasificacionesActualizacion(cajas); // inside the save's transaction
//
//   const auto nuevo = ArticuloAlta::NuevoCodigoArticulo();  // nuevo.codigo right-aligned in 25
//
// Everything here runs on the main database object's connection, inside the caller's transaction
// when one is open (each routine opens its own otherwise). Failures are raised (ErrorVB) for the
// caller's error handling: nothing here shows a dialog while the transaction holds its locks.

#include <functional>
#include <QString>

namespace ArticuloAlta {

// ---- Codes of classification values and variant keys ---------------------------------------------

// The error number a code space with no free code raises (no row is written then).
inline constexpr long CodigosAgotados = 6;

// The code under which `Descripcion` is stored for the kind `Tipo` (compared without regard to
// case, the table name of the statements as passed):
//  - "V_TA_TipoArticulo", "v_ta_rubros", "v_ta_Unidad": brands, categories and units, four-character
//    codes (a lead character, the blank, "1"-"9", "A"-"Z", "a"-"z", and three digits);
//  - "v_ta_familias": a path of family names separated by the character 255, two characters a level;
//  - "Color", "Talle": rows "COLOR_ART_"/"TALLE_ART_" + name of TA_CONFIGURACION, the code (a number
//    right-aligned in 25 with blanks) in DESCRIPCION;
//  - "Sexo": a letter for a sex or side word ("M", "F", "D", "I", "U"), nothing stored.
// Apostrophes, double quotes and commas are removed from Descripcion first, for every kind (a family
// path leaves its last level, trimmed). A missing value is inserted with a new code; the look-up,
// the maximum and the insert run in one transaction under a lock of the kind, and an insert refused
// as a duplicate (another program took the code) takes a fresh code, up to five times. Codigo is
// cleared first and set when the routine ends normally; an unknown kind gives "". Raises: a maximum
// that is no number (ErrorVB 13), a code space with no free code (CodigosAgotados), an insert the
// database refuses.
void ElCodigo(const QString &Tipo, QString &Descripcion, QString &Codigo);

// ---- Classification writes of an article save ------------------------------------------------------

// One classification's boxes on the form: the code box, the description box and the hidden label
// with the description the field check last showed for the code.
struct CajaClasificacion {
    QString Codigo;
    QString Descripcion;
    QString Encontrada;
};
// Category (txtFields(4), TxtDesc(0)), brand (txtFields(5), TxtDesc(1)) and unit (txtFields(3),
// TxtDesc(2)).
struct CajasClasificacion {
    CajaClasificacion Rubro;
    CajaClasificacion Tipo;
    CajaClasificacion Unidad;
};
// The codes as resolved, as the article statement names them (before its own alignment).
struct CodigosClasificacion {
    QString Rubro;
    QString Tipo;
    QString Unidad;
};

// The update's writes: every description that is not empty is resolved by ElCodigo (the code boxes
// are not read), a code still empty is asked once more, the unit defaults to "UD"; the code boxes
// receive the codes right-aligned in 4. Then, category, brand and unit in turn, the row of the code is
// created when missing, described by the label, and described by the description box ("UNIDAD" for
// an empty unit box). Raises what the statements or ElCodigo raise; runs inside the caller's
// transaction (its own otherwise).
CodigosClasificacion ClasificacionesActualizacion(CajasClasificacion &cajas);
// The creation's writes: a code typed in its box stays (right-aligned in 4); an empty one with a
// description is resolved by ElCodigo; the unit defaults to "UD" and "UNIDAD". Both statements take
// the description as ElCodigo left it. The boxes are not changed.
CodigosClasificacion ClasificacionesAlta(const CajasClasificacion &cajas);

// ---- The next article code ------------------------------------------------------------------------

struct CodigoArticuloNuevo {
    QString codigo;     // right-aligned in 25
    bool libre = false; // no article resolves to it (code, bar codes, supplier codes, scale labels)
};
// The highest numbered code (first character a blank, no "e") plus one, kept at its digit width,
// moved past codes that are taken (the first gap of the numbered codes when the first candidate is
// taken in its trimmed form). `aviso` receives "Buscando Codigo " + each candidate skipped. It only
// proposes: the creation inserts the code and takes the next one on a duplicate.
CodigoArticuloNuevo NuevoCodigoArticulo(const std::function<void(const QString &)> &aviso = {});
// The number after the last code of the first unbroken run of numbered codes above the code 1;
// taken by an article, the highest code of the table plus one. A step that fails is passed over and
// leaves codigo as the steps before made it (as it came in when there are no such codes).
void BuscaPrimerCodigoLibre(QString &codigo);

} // namespace ArticuloAlta
