#include "systems/FuelTank.h"

FuelTank::FuelTank(double capacity, double quantity) : capacity(capacity), quantity(quantity) {}

double FuelTank::Fill(double amount) {
    const double room = capacity - quantity;
    if (amount > room) {
        quantity = capacity;
        return amount - room;
    }
    quantity += amount;
    if (quantity < 0.0) {
        quantity = 0.0;
    }
    return 0.0;
}

double FuelTank::Draw(double amount) {
    if (amount > quantity) {
        const double shortfall = amount - quantity;
        quantity = 0.0;
        return shortfall;
    }
    quantity -= amount;
    return 0.0;
}

void FuelTank::SetQuantity(double amount) {
    quantity = amount;
    if (quantity > capacity) {
        quantity = capacity;
    }
    if (quantity < 0.0) {
        quantity = 0.0;
    }
}

void FuelTank::SetCapacity(double amount) {
    capacity = amount;
}
