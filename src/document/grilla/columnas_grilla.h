#pragma once
// The column numbers of the document forms' line grids, named per grid. A line lives in the cells of
// one row (from row 1; row 0 holds the headers) at these numbers, fixed by the layout of
// ClsCmnCptes::InicializaGrids; every reader and writer of a line addresses its cells by them.
// Columns without a name here hold nothing of their own (free) until code that uses them names them.

// Task grid (MSFlexGrid1): task (labour) lines.
namespace ColTarea {
inline constexpr int Codigo = 0;           // "Código": task code
inline constexpr int Descripcion = 1;      // "Descripción"
inline constexpr int Cantidad = 2;         // "Cantidad": hours
inline constexpr int Importe = 3;          // "Importe": amount per hour
inline constexpr int Total = 4;            // "Total"
inline constexpr int Exento = 5;           // "AuxEsExento"
inline constexpr int ImporteSinIVA = 6;    // "ImporteSinIVA": amount per hour without VAT
inline constexpr int ObservAdic = 7;       // "AuxObservAdic": additional description
inline constexpr int FechaInicio = 8;      // "AuxFechaInicio": estimated start
inline constexpr int FechaFin = 9;         // "AuxFechaFin": estimated end
inline constexpr int IdTecnico = 10;       // "AuxIdTecnico"
inline constexpr int CodigoOriginal = 11;  // "CodigoOriginal": initial task code
inline constexpr int FechaRealInicio = 12; // "AuxFechaREALInicio"
inline constexpr int FechaRealFin = 13;    // "AuxFechaREALFin"
inline constexpr int CuentaContable = 14;  // "AuxCuentaContable"
inline constexpr int Prioridad = 15;       // "Prioridad"
inline constexpr int Usuario = 16;         // "Usuario"
inline constexpr int FhPresentacion = 17;  // "AuxFhPresentacion"
inline constexpr int FhEmision = 18;       // "AuxFhEmision"
inline constexpr int NroExp = 19;          // "AuxNroExp"
inline constexpr int FhEntrega = 20;       // "AuxFhEntrega"
inline constexpr int TasaIVA = 23;         // "AuxTasaIVA": VAT rate of the line
inline constexpr int Columnas = 24;
} // namespace ColTarea

// Article grid (MSFlexGrid2): article lines.
namespace ColArticulo {
inline constexpr int Codigo = 0;            // article code (header: setting NombreArticulos)
inline constexpr int Descripcion = 1;       // "Descripción"
inline constexpr int Lista = 2;             // "Lista": price list of the line
inline constexpr int Espesor = 3;           // thickness (timber trade)
inline constexpr int Ancho = 4;             // width (timber trade)
inline constexpr int Unidad = 5;            // "UD"
inline constexpr int Deposito = 6;          // "Dep.": warehouse
inline constexpr int ImporteLista = 7;      // "Imp. Lista": list price
inline constexpr int Cantidad = 8;          // "Cant."
inline constexpr int Entregado = 9;         // "Entregado": delivered at the counter
inline constexpr int Coeficiente = 10;      // "AuxCoeficiente"; the length in timber sales
inline constexpr int Largo = 10;            // "Largo" (timber trade)
inline constexpr int UnidadEquiv = 11;      // "UDEquiv": equivalent unit
inline constexpr int CantidadEquiv = 12;    // "Cant. Equiv"
inline constexpr int PorcDtoRenglon = 13;   // "% Dto.": discount percentage of the line
inline constexpr int PorcDto = 14;          // "% Dto.": discount percentage of the article
inline constexpr int UnidadPrecio = 15;     // "UDP": unit of the price (timber trade)
inline constexpr int ImporteUnidad = 16;    // "Importe": amount per unit of the price (timber trade)
inline constexpr int PrecioUnitario = 17;   // "Importe": unit price
inline constexpr int Total = 18;            // "Total": line total
inline constexpr int Exento = 19;           // "AuxEsExento"
inline constexpr int PrecioSinIVA = 20;     // "AuxPrecioSinIVA"
inline constexpr int TotalFinal = 21;       // "TOTAL": line total with taxes
inline constexpr int PideSerie = 22;        // "AuxPideSerie"
inline constexpr int PideLote = 23;         // "AuxPidelote"
inline constexpr int NroLote = 24;          // "AuxNroLote": lot numbers of the line
inline constexpr int NroSerie = 25;         // "AuxNroSerie": serial numbers of the line
inline constexpr int RestoPorAplicar = 26;  // "AuxRestoPorAplicar"
inline constexpr int TipoArticulo = 27;     // "AuxTipoArticulo"
inline constexpr int Rubro = 28;            // "AuxRubroArticulo": article group
inline constexpr int ListaConIVA = 29;      // "AuxListaConIVA"
inline constexpr int PrecioConIVA = 30;     // "AuxPrecioConIVA"
inline constexpr int CantidadInsumo = 31;   // "AuxCantidadInsumo"
inline constexpr int ImporteDescuento = 32; // "AuxImporteDescuentoArticulo"
inline constexpr int TipoCoeficiente = 33;  // "AuxTipoCoeficiente"
inline constexpr int StockDisponible = 34;  // "AuxStockDisponible"
inline constexpr int StockMinimo = 35;      // "AuxStockMinimo"
inline constexpr int TasaIVA = 36;          // "IVA": VAT rate
inline constexpr int CpteOrigen = 37;       // "AuxCpteOrigen"
inline constexpr int IdCpteOrigen = 38;     // "AuxIdCpteOrigen"
inline constexpr int LoteOrigen = 39;       // "Lote_Origen"
inline constexpr int LoteAduana = 40;       // "Lote_Aduana"
inline constexpr int Costo = 41;            // cost of the article
inline constexpr int CuentaContable = 42;   // ledger account of the article
inline constexpr int Impuestos = 43;        // "Impuestos": internal taxes
inline constexpr int UnidadBase = 44;       // base unit of the article
inline constexpr int TasaIVARecargo = 48;   // VAT surcharge rate
inline constexpr int Perecedero = 49;       // perishable flag
inline constexpr int Dto1 = 50;             // the line's own discounts, 50 to 52
inline constexpr int Dto2 = 51;
inline constexpr int Dto3 = 52;
inline constexpr int Dto4 = 53; // the supplier price chain: Dto4 to Dto9 (53 to 58),
inline constexpr int Dto9 = 58; // Rec1 to Rec3 (59 to 61)
inline constexpr int Rec1 = 59;
inline constexpr int Rec3 = 61;
inline constexpr int DescTipoArticulo = 62; // description of the article type
inline constexpr int Presentacion = 63;
inline constexpr int PideTalle = 64;     // the article asks for a size
inline constexpr int CantidadM3 = 65;    // quantity in cubic metres
inline constexpr int Bultos = 66;        // "Bl/Pq": packages
inline constexpr int CantidadKg = 67;    // quantity in kilos
inline constexpr int UnidadCargada = 70; // unit of the line as loaded
inline constexpr int InsumosPorPorcentaje = 71;
// The identifier of the stored document a loaded line came from; the supplier's article code.
inline constexpr int ClaveOrigen = 72;
inline constexpr int CodigoArtProveedor = 78;
inline constexpr int CantidadConsulta = 77; // copy of the quantity kept by the F5 lookup
inline constexpr int Pesable = 79;          // weighable flag
inline constexpr int CodigoBarra = 80;
inline constexpr int PrecioAnterior = 81;
inline constexpr int PrecioLista = 82;
inline constexpr int PideMedidas = 86;   // "PideMedidas"
inline constexpr int LargoAnterior = 87; // "LargoAnt"
inline constexpr int MotivoStock = 89;
inline constexpr int ControladoPor = 90;        // "ML/M2" in timber sales; "Precio Oferta" mark
inline constexpr int EnComodato = 91;           // "EnComodato"
inline constexpr int MKBaseFamilia = 92;        // "MKBaseFamilia"
inline constexpr int CodError = 93;             // "CodError"
inline constexpr int Moneda = 94;               // "Moneda"
inline constexpr int Cotizacion = 95;           // "Cotizacion"
inline constexpr int ITC = 96;                  // "ITC": fuel transfer tax
inline constexpr int PideEquivalencia = 97;     // the article asks for a unit equivalence
inline constexpr int SecuenciaOrigen = 98;      // "AuxSecuenciaOrigen"
inline constexpr int RedondeoLinea = 99;        // "AuxRedondeoLinea"
inline constexpr int CodigoProveedor = 100;     // "Cod.Proveedor"
inline constexpr int ColorDefault = 101;        // "ColorDefault"
inline constexpr int SexoDefault = 102;         // "SexoDefault"
inline constexpr int UnidadBulto = 103;         // package unit of the article
inline constexpr int CantidadOferta2 = 104;     // offer quantity of the second tier
inline constexpr int CantidadOferta3 = 105;     // offer quantity of the third tier
inline constexpr int Descuentos = 107;          // "Descuentos"
inline constexpr int Recargos = 108;            // "Recargos"
inline constexpr int PrecioProveedor = 109;     // "Precio Proveedor"
inline constexpr int TotalImpInternos = 117;    // "Tot.Imp.Int"
inline constexpr int TotalSinImpInternos = 118; // "Tot.Sin Imp.Int"
inline constexpr int CodigoPercepcion = 119;    // "AuxCodigoPercepcion"
inline constexpr int Columnas = 120;
} // namespace ColArticulo

// Other-concepts grid (MSFlexGrid3): a text and an amount charged to a ledger account.
namespace ColOtroConcepto {
inline constexpr int Detalle = 0;       // "Detalle"
inline constexpr int ImporteSinIVA = 1; // "Importe S/Iva"
inline constexpr int Importe = 2;       // "Importe"
inline constexpr int Cuenta = 3;        // "Cuenta": ledger account
inline constexpr int Clase = 4;         // kind of line: "RB", "RI" perception lines, or a mark
inline constexpr int Libre = 5;         // kept by the Parts that add fixed rows
inline constexpr int TasaIVA = 6;       // VAT rate; "-1" for an exempt line
inline constexpr int Columnas = 7;
} // namespace ColOtroConcepto

// Item-count grid (MSFlexGrid4): the control totals.
namespace ColContador {
inline constexpr int Descripcion = 0;   // "Descripcion": group name
inline constexpr int CantidadItems = 1; // "Cantidad ITEM'S": number of lines
inline constexpr int Cantidad = 2;      // "Cantidad": quantity
inline constexpr int Columnas = 3;
inline constexpr int Filas = 5;
} // namespace ColContador
