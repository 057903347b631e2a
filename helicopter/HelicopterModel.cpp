#include "helicopter/HelicopterModel.h"

HelicopterModel* HelicopterModel::GetInstance() {
    static HelicopterModel* instance = new HelicopterModel();
    return instance;
}

void HelicopterModel::ClearForces() {}

void HelicopterModel::Configure() {}
