#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "platform/Banco.h"

void Critica04(ContextoCritica& c)
{
    const TabelaAnexo& receita = Descricao04::Receita();
    const int noBimestre = 2;
    CriticaTabela(c, Descricao04::Titulo(), receita, {.pula = [&](const Consulta& r, int coluna) {
                      // The lines the window keeps in text boxes have no value of the bimester.
                      const QVariant campo = r.valor(receita.campo());
                      return coluna == noBimestre && !campo.isNull() &&
                             QList<qint64>{56, 57, 58, 59, 86}.contains(campo.toLongLong()) &&
                             r.nulo(receita.coluna(noBimestre));
                  }});
    // Lines 25 and 80 stand in the movement whether the catalogue lists them or not.
    CamposInvalidos(c, Descricao04::Titulo(), receita, Descricao04::Catalogo(), Periodos::Aberto,
                    {25, 80});
    CriticaTabela(c, Descricao04::Titulo(), Descricao04::Despesa());
}
