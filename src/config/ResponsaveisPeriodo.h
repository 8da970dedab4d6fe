#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"

#include <QString>

// The three responsible persons of each period (head of the body, person filling
// in, accountant), one row per period in their own tables. A period that is
// opened or reopened takes copies of the latest earlier rows, so that the user
// does not type the same persons every bimester.

enum class TabelaResponsavel { Informacao, Preenchimento, Contabilidade };

// A copy that failed: the table's own context text and the error behind it.
class ErroCopiaResponsavel : public Erro
{
public:
    ErroCopiaResponsavel(QString contexto, const Erro& causa)
        : Erro(causa.origem(), causa.numero(), causa.descricao()), m_contexto(std::move(contexto))
    {
    }
    const QString& contexto() const { return m_contexto; }

private:
    QString m_contexto;
};

namespace ResponsaveisPeriodo {

QString NomeTabela(TabelaResponsavel tabela);
// "Erro ao tentar realizar Importação ..." of each table.
QString TextoErro(TabelaResponsavel tabela);

// When the table has no row for the period, inserts a copy of the row of the
// latest earlier period (periods compared as text; rows after it are never used).
// Answers whether a row was copied. Runs in a transaction of its own, which nests
// in the caller's; a failure throws ErroCopiaResponsavel and copies nothing.
bool CopiaResponsavel(const Banco& banco, TabelaResponsavel tabela, const Bimestre& periodo);

// The three tables in their order: head of the body, person filling in, accountant.
void CopiaResponsaveis(const Banco& banco, const Bimestre& periodo);

} // namespace ResponsaveisPeriodo

// Each table on its own, as the period control window names the copies.
bool CopiaResponsavelInformacao(const Banco& banco, const Bimestre& periodo);
bool CopiaResponsavelPreenchimento(const Banco& banco, const Bimestre& periodo);
bool CopiaResponsavelContabilidade(const Banco& banco, const Bimestre& periodo);
