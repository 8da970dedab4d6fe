#pragma once

#include "Anexo27.h"
#include "annexes/frames/EscritaRegistro.h"

#include <QVariant>

// Annex 27's rows as its tables keep them, and the one writer of each table: the
// registers' windows (through RegistroLivre) and the import write through it, each
// value in the form its column keeps (a date as "yyyy-MM-dd", an amount as its
// ten-thousandths). Over the description given, a writer whose description and
// fields disagree refuses every row naming the column.
namespace Anexo27 {

// A code register's row: its code, description and (posts) position type.
struct LinhaCadastro
{
    QVariant codigo{}, descricao{}, tipo{};
};

// A staff member: the CPF, name, identity, voter card, birth date, sex and grade.
struct LinhaPessoal
{
    QVariant cpf{}, nome{}, identidade{}, titulo{}, nascimento{}, sexo{}, grau{};
};

// A payroll row, in the table's order after its id.
struct LinhaFolhaPagamento
{
    QVariant matricula{}, cpf{}, vinculo{}, admissao{}, afastamento{}, cargo{}, nivel{}, lotacao{},
        ingresso{}, formaAfastamento{}, situacao{}, vencimento{}, vantagens{}, inss{}, irrf{},
        descontos{};
};

EscritorRegistro<LinhaCadastro> EscritorCadastro(const Cadastro& cadastro,
                                                 const TabelaAnexo& tabela);
EscritorRegistro<LinhaPessoal> EscritorPessoal(const TabelaAnexo& tabela);
EscritorRegistro<LinhaFolhaPagamento> EscritorFolha(const TabelaAnexo& tabela);

// The annex's own, over its descriptions.
const EscritorRegistro<LinhaCadastro>& EscritorCadastro(const Cadastro& cadastro);
const EscritorRegistro<LinhaPessoal>& EscritorPessoal();
const EscritorRegistro<LinhaFolhaPagamento>& EscritorFolha();

} // namespace Anexo27
