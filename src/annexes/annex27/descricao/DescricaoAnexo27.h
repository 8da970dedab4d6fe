#pragma once

#include "descriptions/Descricao.h"

// Annex 27, the staff paid by the basic-education fund: the three code
// registers of a period (posts, places, functional levels), the staff register
// and the payroll, each keyed within its period; and the fixed code tables
// their rows refer to.
namespace Descricao27 {

// The code registers. Key: the code. Columns: the description and (posts) the
// position type, a code of the fixed table TabelaTipoCargo().
enum class Cadastro { Cargo, Lotacao, NivelFuncional };
const TabelaAnexo& Tabela(Cadastro cadastro);
// The staff register. Key: the CPF. Columns: name, identity, voter card, birth
// date, sex and the grade of instruction (a code of TabelaGrauInstrucao()).
const TabelaAnexo& Pessoal();
// The payroll. Key: its id, numbered over the whole table. Columns: registration,
// CPF, link, the two dates, the codes of post, level, place and the forms of
// entry and of leaving, the functional situation and the five amounts.
const TabelaAnexo& Folha();
// The fixed code tables (Codigo and Descricao, no period).
const QString& TabelaTipoCargo();
const QString& TabelaGrauInstrucao();
const QString& TabelaFormaIngresso();
const QString& TabelaFormaAfastamento();

// Every name above, read from the tables, as the registers, the check and the
// import use them; the same names stand for the marks of ComNomesAnexo27.
struct Nomes
{
    // Tables.
    const QString &cargo, &lotacao, &nivel, &pessoal, &folha, &tipoCargo, &grau, &ingresso,
        &afastamento;
    // The period of every table; the code registers' and fixed tables' columns.
    const QString &periodo, &codigo, &descricao, &tipo;
    // The staff register's columns.
    const QString &cpfPessoa, &nome, &identidade, &titulo, &nascimento, &sexo, &codGrau;
    // The payroll's columns.
    const QString &id, &matriculaFolha, &cpfFolha, &vinculoFolha, &admissao, &saida, &cargoFolha,
        &nivelFolha, &lotacaoFolha, &ingressoFolha, &saidaFolha, &situacao, &vencimento, &vantagens,
        &previdencia, &impostoRenda, &descontos;
};
const Nomes& Nome();

// What the staff register's grid says when a step fails (the payroll test
// before a delete included).
const TextosErroRegistro& ErrosPessoal();

} // namespace Descricao27

// A statement with "{marca}" marks, each one of the Descricao27::Nomes members
// ("{folha}", "{cpfFolha}", ...) standing for its name.
QString ComNomesAnexo27(const QString& sql);
