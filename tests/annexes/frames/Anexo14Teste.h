#pragma once

#include "annexes/annex14/CadeiaAnexo14.h"
#include "platform/Moeda.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QDate>
#include <QString>

// Annuls 10,00 of the saved commitment idEmpenho (note notaEmpenho): the one
// annulment the windows' tests put before Annex 14's window.
inline Anexo14::Anulacao AnulacaoDeTeste(qint64 idEmpenho, const QString& notaEmpenho)
{
    Anexo14::Anulacao a;
    a.idPai = idEmpenho;
    a.nota = QStringLiteral("AE-1");
    a.valor = Moeda::deInteiro(10);
    a.motivo = QStringLiteral("Erro");
    a.data = QDate(2016, 5, 10);
    a.referencia = notaEmpenho;
    Anexo14::Cadeia(SessaoAtual(), FalhaComCaixa()).insere(Anexo14::Nivel::AnulacaoEmpenho, a);
    return a;
}
