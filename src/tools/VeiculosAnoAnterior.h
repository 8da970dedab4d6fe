#pragma once

#include <QString>

class Banco;
struct Sessao;

// The Annex 28 fleet of the previous exercise's last bimester brought from the
// previous year's body database into the first bimester of this one: the
// acquisitions, cessions, leases and vehicles, whole, ids kept (a vehicle still
// points at its origin).
namespace VeiculosAnoAnterior {

// Why the file cannot be taken (not a body database, no body, another body);
// empty when it can. The file is attached beside the session's body database.
QString Confere(const Sessao& sessao, const QString& caminho);
// In one transaction: the previous year's rows of the four tables deleted, the
// rows of its bimester 06 copied as bimester 01 of the exercise. An id of the
// file that the body database already holds for another row refuses the whole
// import (its rows would be lost, and vehicles point at the wrong origin):
// throws Erro naming it, having changed nothing.
void Importa(const Banco& bancoOrgao, const QString& caminho);

} // namespace VeiculosAnoAnterior
